import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Halvora.Engine
import Halvora.Kit

// What a locked plot says on its clouds.
Item {
    id: root

    anchors.fill: parent

    // Where a notice of this width starts: centred on the clouds, but slid inside the window when the plot is only
    // partly in view, and never so far that it leaves the plot's middle. The camera moves the slot, so a binding that
    // calls this reads the slot's place first.
    function leftInWindow(width) {
        const centred = (root.width - width) / 2
        if (!parent || parent.x === undefined)
            return centred
        const origin = mapToItem(null, 0, 0)
        const unit = mapToItem(null, 1, 0).x - origin.x
        if (!(unit > 0) || Window.width <= 0)
            return centred
        const lowest = Math.max((Theme.margin - origin.x) / unit, centred - width / 2)
        const highest = Math.min((Window.width - Theme.margin - origin.x) / unit - width, centred + width / 2)
        return Math.max(lowest, Math.min(centred, highest))
    }

    Script { id: view; type: "LandPlotUIView"; property Item levelLockedContainer: tooLow; property Item lockedContainer: offer }

    component Notice: Bubble {
        anchors.verticalCenter: parent.verticalCenter
        x: root.leftInWindow(width)
        width: 250
        visible: false
        padding: 16
        spacing: 8
        tail: 0
    }

    Notice {
        id: tooLow

        objectName: "LevelLocked"

        Script { type: "LevelRenderer"; property Item levelText: star.label }

        Icon { Layout.alignment: Qt.AlignHCenter; size: 52; source: "icons/lock" }
        Heading { Layout.alignment: Qt.AlignHCenter; text: Texts.get("land_plot.new_land") }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter

            Small { text: Texts.get("land_plot.opens_at_level"); color: Theme.mute }
            LevelStar { id: star }
        }
    }

    Notice {
        id: offer

        objectName: "Unlockable"

        Icon { Layout.alignment: Qt.AlignHCenter; size: 60; source: "icons/land" }
        Heading { Layout.alignment: Qt.AlignHCenter; text: Texts.get("land_plot.new_land") }

        Button {
            objectName: "UnlockLandPlot"
            Layout.fillWidth: true
            iconSource: "icons/unlock"
            text: Texts.get("land_plot.unlock")
            sound: "unlock"
            onClicked: view.call("UnlockLandPlot")
        }
    }
}
