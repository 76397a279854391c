import QtQuick
import Halvora.Engine
import Halvora.Kit

// A player's base on the world map, standing in the middle of its cell, with the owner's portrait above it.
Item {
    id: root

    property bool own: false
    property real nameScale: 1

    objectName: "WorldMapBase"
    width: 128
    height: 64

    Script { type: "WorldMapBaseTileView"; property Item avatarRenderer: avatar; property Item displayName: name }

    Sprite { x: 64 - origin.x; y: 32 - origin.y; source: root.own ? "map/base_own" : "map/base_1" }

    Plate {
        x: 64 - width / 2
        y: -62
        width: 48
        height: 48
        round: true
        color: root.own ? Theme.honey : Theme.cream
        outline: 2

        Sprite {
            id: avatar

            objectName: "Avatar"
            anchors.centerIn: parent
            source: "avatars/default"
            radius: width / 2

            Script { type: "NormalizedSpriteRenderer"; property real targetWidth: 0.4 }
        }
    }

    // The name stands over every base of the map, so that the houses and portraits of the row below never cut it,
    // also when the names grow on a zoomed-out map. It still goes with its base.
    Label {
        id: name

        objectName: "Name"
        parent: root.parent
        visible: root.visible
        z: 1000000
        x: root.x - 16
        y: root.y + 40
        width: 160
        scale: root.nameScale
        transformOrigin: Item.Top
        size: Theme.caption
        color: Theme.white
        outlined: true
        markup: false
        horizontalAlignment: Text.AlignHCenter
    }
}
