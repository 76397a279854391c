import QtQuick
import Halvora.Engine
import "../figures"

// One worker of a hut, shown while so many are assigned.
Item {
    id: root

    property alias colour: normal.colour
    property int beat
    // The x of the two places where it hammers.
    property real from
    property real to
    readonly property Item figure: figure

    Script { type: "AmountIndicatorItemView"; property Item onElement: figure }

    Item {
        id: figure

        objectName: "Worker"
        visible: false

        Script { type: "WorkerHutZibSwitch"; property Item normalZib: normal; property Item eventZib: guest; property Item path: figure }

        Script {
            type: "PathFollower"
            property Item objectToAnimate: normal
            property var waypoints: [first, between, second]
            property real speed: 0.38
        }

        Item { id: first; objectName: "HammerWaypoint"; x: root.from; y: -14 }
        Item { id: between; x: (root.from + root.to) / 2; y: 6 }
        Item { id: second; objectName: "HammerWaypoint"; x: root.to; y: -8 }

        Zib { id: normal; x: root.from; beat: root.beat }
        Zib { id: guest; x: root.from; beat: root.beat; colour: "honey"; visible: false }
    }
}
