import QtQuick
import Halvora.Engine
import Halvora.Kit

// One layer of a tile map. A tile's drawing stands with its origin in the middle of its cell.
Item {
    id: root

    property size cellSize: Qt.size(64, 64)
    property bool isometric: false
    // What draws one cell.
    property Component look: Component { Sprite {} }
    // When set, what draws many cells at once where they are small on the screen; it must draw the same as the looks.
    property Component patch: null

    Script {
        type: "Tilemap"
        property Component look: root.look
        property size cellSize: root.cellSize
        property bool isometric: root.isometric
        property Component patch: root.patch
    }
}
