import QtQuick
import Halvora.Kit

// A drawing that stands with its foot on x and y, in front of the siblings that stand higher up.
Item {
    property alias source: sprite.source
    property alias tint: sprite.tint
    property alias mirror: sprite.mirror
    readonly property alias sprite: sprite

    z: y

    Sprite {
        id: sprite

        objectName: "Sprite"
        x: -origin.x
        y: -origin.y
    }
}
