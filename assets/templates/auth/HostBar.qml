import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Whose town the player is visiting, and the way back to the map.
Item {
    id: root

    readonly property alias levelLabel: level.label

    signal backRequested

    objectName: "HostBar"
    height: 60

    Script { type: "ProfileRenderer"; property Item avatarImage: portrait.image; property Item nameText: name; property Item button: host }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RoundButton { objectName: "BackToMap"; tone: Theme.sky; iconSource: "icons/back"; onClicked: root.backRequested() }

        TapArea {
            id: host
            Layout.fillWidth: true
            implicitHeight: 52
            pressedScale: 0.97

            Plate { anchors.fill: parent; round: true; color: Theme.cream; outline: 2; lip: 3; lipColor: Theme.edge }

            RowLayout {
                anchors { fill: parent; rightMargin: 6 }
                spacing: 8

                AvatarFrame { id: portrait; size: host.height }
                Body { id: name; objectName: "Name"; size: 20; Layout.fillWidth: true }
                LevelStar { id: level; size: 44 }
            }
        }
    }
}
