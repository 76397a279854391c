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

    readonly property var turns: ({ down: 180, left: -90, up: 0 })
    // The hand's fingertip lies at (-6, -21) from its centre when it points up; these put it on the spot.
    readonly property var centres: ({ down: Qt.point(-6, -21), left: Qt.point(21, -6), up: Qt.point(6, 21) })
    readonly property var away: ({ down: Qt.point(0, -1), left: Qt.point(1, 0), up: Qt.point(0, 1) })
    property real bob: 0

    objectName: "TutorialPointer"
    width: 0
    height: 0
    z: 100

    Script { type: "TutorialPointerView"; property var activeOnStates: root.states; property Item tutorialPointer: marker }

    Item {
        id: marker

        objectName: "Target"
        visible: false

        Icon { anchors.centerIn: hand; size: 92; source: "effects/glow"; opacity: 0.8 }

        Icon {
            id: hand

            size: 52
            x: root.centres[root.direction].x + root.away[root.direction].x * root.bob - size / 2
            y: root.centres[root.direction].y + root.away[root.direction].y * root.bob - size / 2
            rotation: root.turns[root.direction]
            source: "icons/hand"
        }

        SequentialAnimation {
            running: marker.visible
            loops: Animation.Infinite

            NumberAnimation { target: root; property: "bob"; from: 0; to: 12; duration: 500; easing.type: Easing.OutQuad }
            NumberAnimation { target: root; property: "bob"; from: 12; to: 0; duration: 500; easing.type: Easing.InQuad }
        }
    }
}
