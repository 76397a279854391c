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
            {
                type: "GlobalWorldMap", bounds: globalBounds, initialPosition: Qt.vector3d(globalMap.x / 100, 0, Grid.depth(-3200)),
                minOrthographicSize: 3.6, maxOrthographicSize: 9.6, isZoomEnabled: true, isHorizontalPanEnabled: true
            }
        ]
    }

    Camera {
        id: camera

        HalvoraMap { id: town }

        Item { id: masterpieceBounds; x: 19660; y: 8380; width: 680; height: 1140 }

        // Where the global world map is built when it is first shown; a region's diamond rises above its origin.
        Item {
            id: globalMap

            objectName: "GlobalWorldMapArea"
            x: 40000

            Item { id: globalBounds; x: -6600; y: -6560; width: 13200; height: 6760 }
        }
    }
}
