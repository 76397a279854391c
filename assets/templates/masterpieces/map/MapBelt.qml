import QtQuick
import Halvora.Kit
import "../../town/belts"

// A straight belt between two points of its parent, drawn below the buildings.
Belt {
    id: root

    property point from
    property point to
    readonly property real length: Math.hypot(to.x - from.x, to.y - from.y)

    z: -1000
    points: [from, to]

    Sprite {
        x: root.from.x
        y: root.from.y - height / 2
        width: root.length
        height: 24
        mode: Sprite.Tile
        source: "terrain/belt"
        transform: Rotation { origin.y: 12; angle: Math.atan2(root.to.y - root.from.y, root.to.x - root.from.x) * 180 / Math.PI }
    }
}
