import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// What a locked plot says on its clouds.
Item {
    anchors.fill: parent

    Script { id: view; type: "LandPlotUIView"; property Item levelLockedContainer: tooLow; property Item lockedContainer: offer }

    component Notice: Bubble {
        anchors.centerIn: parent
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
