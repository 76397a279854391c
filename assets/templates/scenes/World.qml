import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../town/Grid.js" as Grid
import "../world"

// The maps, and the one camera that looks at them.
Rectangle {
    id: root

    readonly property real townWidest: 6.4
    readonly property real globalWidest: 9.6

    function townSetup(type, x) {
        return {
            type, bounds: town.bounds, initialPosition: Qt.vector3d(x / 100, 0, Grid.depth(Grid.firstViewY)),
            minOrthographicSize: 4, maxOrthographicSize: root.townWidest, isZoomEnabled: true, isSwipeEnabled: true
        }
    }

    // The HUD and the navigation lie over every map. A map's bounds reach past its ground by as much as they cover at
    // the widest zoom, so that what stands at an edge can be brought out from under them. At a size of 4.8 one pixel
    // of the world is one of the screen.
    function covered(height, widestSize) {
        return height * widestSize / 4.8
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
                initialPosition: Qt.vector3d(200, 0, Grid.depth(8980)), initialOrthographicSize: 5.6, isZoomEnabled: true,
                minOrthographicSize: 4.2, maxOrthographicSize: 6.4
            },
            {
                type: "GlobalWorldMap", bounds: globalBounds, initialPosition: Qt.vector3d(globalMap.x / 100, 0, Grid.depth(-3200)),
                minOrthographicSize: 3.6, maxOrthographicSize: root.globalWidest, isZoomEnabled: true, isHorizontalPanEnabled: true
            }
        ]
    }

    Camera {
        id: camera

        // The wood above the first terrace shows a little over the HUD, and the bubbles of the terrace below it.
        HalvoraMap { id: town; headroom: 12 + root.covered(Theme.hudHeight, root.townWidest) }

        // Reaches below the player's own base, so that its name can stand above the navigation.
        Item { id: masterpieceBounds; x: 19660; y: 8380; width: 680; height: 1200 }

        // Where the global world map is built when it is first shown; a region's diamond rises above its origin.
        Item {
            id: globalMap

            objectName: "GlobalWorldMapArea"
            x: 40000

            // The region's diamond spans y from -6400 to 0. Above it the HUD and the page's region card may lie over
            // the label of a tapped cell, which stands 140 over the cell; below it the navigation over a base's name.
            Item {
                id: globalBounds

                x: -6600
                y: -6400 - 140 - root.covered(Theme.hudHeight + 110, root.globalWidest)
                width: 13200
                height: 60 + root.covered(Theme.navigationHeight, root.globalWidest) - y
            }
        }
    }
}
