import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// The frame of a feature page: a head under the HUD, and a centred column above the bottom navigation.
// Give one item of the column Layout.fillHeight, usually a ScrollList.
Item {
    id: root

    property alias title: titleLabel.text
    property color tone: Theme.lilac
    property alias spacing: column.spacing
    readonly property alias titleLabel: titleLabel
    default property alias content: column.data

    anchors.fill: parent
    onVisibleChanged: if (visible) entrance.restart()

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.2; color: Theme.cream }
            GradientStop { position: 1; color: Theme.oat }
        }

        MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    }

    ColumnLayout {
        id: column

        property real rise: 0

        x: (root.width - width) / 2
        y: head.height + 14 + rise
        width: Theme.column - 2 * Theme.margin
        height: root.height - head.height - 14 - Theme.navigationHeight - 14
        spacing: Theme.gap
    }

    Awning {
        id: head

        width: root.width
        height: Theme.hudHeight + 66
        color: root.tone

        Title {
            id: titleLabel

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.hudHeight
            width: Theme.column - 150
            height: 50
        }
    }

    ParallelAnimation {
        id: entrance

        NumberAnimation { target: column; property: "rise"; from: 24; to: 0; duration: Theme.pageTime; easing.type: Easing.OutCubic }
        NumberAnimation { target: column; property: "opacity"; from: 0; to: 1; duration: Theme.releaseTime }
    }
}
