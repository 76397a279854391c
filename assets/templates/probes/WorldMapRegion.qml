import QtQuick
import Halvora.Kit
import Halvora.World
import "../world/worldmap"

// A region of the world map without its page, for measuring: the painted terrain, a layer of bases, and a plain
// layer that a measurement fills to any size.
Rectangle {
    anchors.fill: parent
    color: Theme.water

    Camera {
        WorldTerrain { objectName: "Terrain" }

        Tiles { objectName: "PlayerBases"; z: 2; cellSize: Qt.size(128, 64); isometric: true }
        Tiles { objectName: "Plain"; z: 1; cellSize: Qt.size(128, 64); isometric: true }
    }
}
