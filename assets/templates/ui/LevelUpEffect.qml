import QtQuick
import Halvora.Kit
import Halvora.World

Item {
    id: root

    anchors.fill: parent

    Confetti {}

    Item {
        id: banner

        x: root.width / 2
        y: root.height * 0.32
        scale: 0

        Rays { anchors.centerIn: parent }
        Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; size: 130; source: "icons/xp" }
        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 44; text: Texts.get("hud_level_up") }
    }

    SequentialAnimation {
        running: true

        NumberAnimation { target: banner; property: "scale"; to: 1; duration: Theme.pageTime; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1300 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.pageTime }
    }
}
