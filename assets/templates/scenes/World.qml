import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../town/Grid.js" as Grid
import "../world"

// The maps, and the one camera that looks at them.
Rectangle {
    id: root

    function townSetup(type, x) {
        return {
            type, bounds: town.bounds, initialPosition: Qt.vector3d(x / 100, 0, Grid.depth(Grid.firstViewY)),
            minOrthographicSize: 4, maxOrthographicSize: 6.4, isZoomEnabled: true, isSwipeEnabled: true
        }
    }

    objectName: "HalvoraCamera"
    anchors.fill: parent
    color: Theme.grass

    Script {
        type: "CameraView"
        property Item camera: camera
        property var cameraSetups: [
            { type: "UI" },
            root.townSetup("CraftMap", 0),
            root.townSetup("EventMap", -Grid.columnWidth),
            { type: "MasterpieceMap" },
            { type: "GlobalWorldMap" }
        ]
    }

    Camera {
        id: camera

        HalvoraMap { id: town }
    }
}
