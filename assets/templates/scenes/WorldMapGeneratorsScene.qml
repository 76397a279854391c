import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../world/worldmap"

// The developers' look at the world map's generators. Above: ground and water from noise, a row a frame, with the
// empty plots it finds. Below: the painted terrain with the base spots found on it, which the log lists as JSON.
Rectangle {
    id: root

    readonly property real cell: 4.6
    readonly property Component swatch: Component { Sprite { width: root.cell; height: root.cell } }
    // What the generators find stands out of the ground.
    readonly property Component marker: Component { Sprite { width: 3 * root.cell; height: 3 * root.cell } }

    anchors.fill: parent
    color: Theme.ink

    Camera {
        Item {
            id: builder

            objectName: "GroundBuilder"
            x: -50 * root.cell
            y: -40

            Script {
                type: "GlobalWorldTilemapView"
                property int width: 100
                property int height: 100
                property real noiseScale: 3
                property Item groundTilemap: ground
                property Item elementsTilemap: elements
                property var groundTile: ({ name: "Ground", look: "map/grass" })
                property var waterTile: ({ name: "Water", look: "map/water" })
                property var playerPlotTile: ({ name: "PlayerPlot", look: "icons/home" })
                property var plotTile: ({ name: "Plot", look: "icons/star" })
                property real emptyPlotHeight: -0.75
            }
            Script { type: "GlobalWorldTilemapPreview"; property Item builder: builder }

            Tiles { id: ground; objectName: "Ground"; cellSize: Qt.size(root.cell, root.cell); look: root.swatch }
            Tiles { id: elements; objectName: "Elements"; z: 1; cellSize: Qt.size(root.cell, root.cell); look: root.marker }
        }

        Item {
            id: spots

            objectName: "SpotFinder"
            x: -50 * root.cell
            y: 470

            Script {
                type: "PlayerBaseGenerationTemp"
                property var playerBaseTile: ({ name: "Base", look: "icons/pin" })
                property Item playerBaseLayer: bases
                property var floorTiles: ["Beach", "Grassland", "Meadow", "Desert", "Snowfield"]
            }

            WorldTerrain { cellSize: Qt.size(root.cell, root.cell); isometric: false; look: root.swatch; patch: null }
            Tiles { id: bases; objectName: "PlayerBases"; z: 2; cellSize: Qt.size(root.cell, root.cell); look: root.marker }
        }
    }

    Outlined { x: 20; y: 20; text: "GlobalWorldTilemapView" }
    Outlined { x: 20; y: root.height / 2 + 20; text: "PlayerBaseGenerationTemp" }
}
