import QtQuick
import Halvora.Engine

// A zib that goes round `stops`, a list of [x, y], and lingers at each. A stop with a third entry is passed by.
Item {
    id: root

    property var stops: []
    property alias colour: zib.colour
    property alias beat: zib.beat
    property alias stopPoses: zib.stopPoses
    readonly property alias figure: zib

    z: zib.y

    Script {
        type: "PathFollower"
        property Item objectToAnimate: zib
        property var waypoints: Array.from(way.children).filter(child => child.objectName !== "")
        property real speed: 0.3
        property real maxStopTime: 4
    }

    Item {
        id: way

        Repeater {
            model: root.stops

            Item {
                required property var modelData

                objectName: modelData.length > 2 ? "Waypoint" : "HammerWaypoint"
                x: modelData[0]
                y: modelData[1]
            }
        }
    }

    Zib { id: zib; x: root.stops[0][0]; y: root.stops[0][1]; stopPoses: ["stand", "wave"] }
}
