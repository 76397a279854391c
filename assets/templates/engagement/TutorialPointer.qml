import QtQuick
import Halvora.Engine
import Halvora.Kit

// A hand that points at its own position while the tutorial asks for what lies there. Place it at the spot.
Item {
    id: root

    // The tutorial's states, by name, in which the hand shows.
    property var states: []
    // Where the hand points: "down" from above the spot, "left" from its right, "up" from below.
    property string direction: "down"

    property real bob: 0
    // Whether the hand shows, for a holder that must then stand over its neighbours.
    readonly property bool shown: marker.visible
    // A hand at a start button waits while a storage's hand points at something to collect.
    property bool yieldsToClaims: false

    objectName: "TutorialPointer"
    width: 0
    height: 0
    z: 100

    Script {
        type: "TutorialPointerView"
        property var activeOnStates: root.states
        property bool yieldsToClaims: root.yieldsToClaims
        property Item tutorialPointer: marker
    }

    Item {
        id: marker

        objectName: "Target"
        visible: false

        // The hand is made when it first shows: most pointers of a town never do.
        Loader {
            active: marker.visible
            sourceComponent: hand
        }
    }

    Component {
        id: hand

        Item {
            readonly property var turns: ({ down: 180, left: -90, up: 0 })
            // The hand's fingertip lies at (-6, -21) from its centre when it points up; these put it on the spot.
            readonly property var centres: ({ down: Qt.point(-6, -21), left: Qt.point(21, -6), up: Qt.point(6, 21) })
            readonly property var away: ({ down: Qt.point(0, -1), left: Qt.point(1, 0), up: Qt.point(0, 1) })

            Icon { anchors.centerIn: finger; size: 92; source: "effects/glow"; opacity: 0.8 }

            Icon {
                id: finger

                size: 52
                x: parent.centres[root.direction].x + parent.away[root.direction].x * root.bob - size / 2
                y: parent.centres[root.direction].y + parent.away[root.direction].y * root.bob - size / 2
                rotation: parent.turns[root.direction]
                source: "icons/hand"
            }

            SequentialAnimation {
                running: true
                loops: Animation.Infinite

                NumberAnimation { target: root; property: "bob"; from: 0; to: 12; duration: 500; easing.type: Easing.OutQuad }
                NumberAnimation { target: root; property: "bob"; from: 12; to: 0; duration: 500; easing.type: Easing.InQuad }
            }
        }
    }
}
