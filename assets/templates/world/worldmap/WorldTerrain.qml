import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "Terrain.js" as Terrain

// The painted terrain of every region: the ground, and the woods, hills and mountains over it.
Item {
    id: root

    property size cellSize: Qt.size(128, 64)
    property bool isometric: true
    // What draws one cell.
    property Component look: Component { Sprite {} }
    // What draws a block of cells at once, zoomed out.
    property Component patch: Component { Mosaic {} }

    readonly property var neighbours: [[1, 0], [1, 1], [0, 1], [-1, 1], [-1, 0], [-1, -1], [0, -1], [1, -1]]

    function kind(letter, name, look) {
        return { letter, environmentName: name, localizedName: "world_map.terrain." + name.toLowerCase(), look, rules: [] }
    }

    Tiles {
        objectName: "Ground"
        z: 0
        cellSize: root.cellSize
        isometric: root.isometric
        look: root.look
        patch: root.patch

        Script {
            type: "TerrainPainting"
            property var rows: Terrain.ground
            property var tiles: [
                // Open sea is deep; where it meets land it is shallow.
                Object.assign(root.kind("~", "Sea", "map/deep_water"), {
                    rules: root.neighbours.map(offset => ({ look: "map/water", notThis: [Qt.point(offset[0], offset[1])] }))
                }),
                root.kind("s", "Beach", "map/sand"),
                root.kind("g", "Grassland", "map/grass"),
                root.kind("m", "Meadow", "map/meadow"),
                root.kind("e", "Desert", "map/desert"),
                root.kind("n", "Snowfield", "map/snow"),
                root.kind("p", "Swamp", "map/swamp")
            ]
        }
    }

    Tiles {
        objectName: "Relief"
        z: 1
        cellSize: root.cellSize
        isometric: root.isometric
        look: root.look
        patch: root.patch

        Script {
            type: "TerrainPainting"
            property var rows: Terrain.relief
            property var tiles: [
                root.kind("f", "Forest", "map/forest"),
                root.kind("h", "Hills", "map/hills"),
                root.kind("M", "Mountains", "map/mountain")
            ]
        }
    }
}
