import QtQuick
import Halvora.Kit

// The level of a factory or mine, the sign that it can be upgraded, and the sign of a boost.
Item {
    readonly property alias level: star.label
    readonly property alias upgradeArrows: arrows
    readonly property alias boost: boost

    anchors.fill: parent

    LevelStar { id: star; x: -8; y: 10; size: 42 }

    Plate {
        id: arrows

        objectName: "UpgradeArrows"
        x: 28
        y: 2
        width: 28
        height: 28
        visible: false
        round: true
        color: Theme.white
        outline: 2

        Icon { anchors.centerIn: parent; size: 22; source: "icons/up" }
    }

    Icon { id: boost; objectName: "Boosted"; x: parent.width - 20; y: -20; z: 1; size: 26; visible: false; source: "icons/boost" }
}
