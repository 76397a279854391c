import QtQuick
import Halvora.Kit
import Halvora.World
import "../world/worldmap"

// Used by the tile maps' tests: the painted terrain twice, once drawn in patches where it is small on the screen and
// once always cell by cell. A test shows one of them at a time.
Rectangle {
    anchors.fill: parent
    color: Theme.water

    Camera {
        WorldTerrain { objectName: "Patched" }
        WorldTerrain { objectName: "Cells"; patch: null }
    }
}
