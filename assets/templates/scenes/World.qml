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
            {
                // The masterpiece maps stand south-east of the town, out of its sight.
                type: "MasterpieceMap", bounds: masterpieceBounds,
                initialPosition: Qt.vector3d(200, 0, Grid.depth(8950)), initialOrthographicSize: 5.6, isZoomEnabled: true,
                minOrthographicSize: 4.2, maxOrthographicSize: 6.4
            },
            { type: "GlobalWorldMap" }
        ]
    }

    Camera {
        id: camera

        HalvoraMap { id: town }

        Item { id: masterpieceBounds; x: 19660; y: 8380; width: 680; height: 1140 }
    }
}
