import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// One region of the global world map: the painted terrain, the bases of its players and the marker of a tapped
// cell. Cell (0, 0) lies at the item's origin, and the region's diamond rises above it.
Item {
    id: root

    // How much the bases' names grow against the map, so that they stay readable when it is zoomed out.
    property real nameScale: 1

    objectName: "GlobalWorldMap"

    Script {
        type: "GlobalWorldMapView"
        property Item navigatableMap: map
        property Component baseTile: Component { WorldMapBase { nameScale: root.nameScale } }
        property Component ownBaseTile: Component { WorldMapBase { own: true } }
        property Component selectionTile: Component { WorldMapSelection {} }
    }

    // The sea beyond the region.
    Rectangle { x: -9000; y: -9700; width: 18000; height: 12800; color: Theme.water }

    Item {
        id: map

        objectName: "Layers"

        Script { type: "NavigatableMap" }

        WorldTerrain {}

        Tiles { objectName: "PlayerBases"; z: 2; cellSize: Qt.size(128, 64); isometric: true }
        Tiles { objectName: "Selection"; z: 3; cellSize: Qt.size(128, 64); isometric: true }
    }
}
