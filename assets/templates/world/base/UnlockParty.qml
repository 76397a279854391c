import QtQuick
import Halvora.Engine
import Halvora.World

// Confetti over a building that has just grown, and a zib that cheers it.
Item {
    Item {
        Script {
            id: view

            type: "PlayerBaseUnlockAnimationView"
            property Item konfetti: confetti
            property Item zib: zib
            property real zibDelay: 0.4
            property real destroyDelay: 2.2
        }

        Timer { interval: 50; running: true; onTriggered: view.call("StartUnlockAnimation") }

        Particles {
            id: confetti

            y: -50
            visible: false
            sprites: [1, 2, 3, 4, 5, 6].map(number => "effects/confetti_" + number)
            looping: false
            burst: 36; rate: 0; lifetime: 1.5
            spread: 130; speed: 190; gravity: Qt.point(0, 260); spin: 400
        }

        Prop {
            id: zib

            x: -58
            visible: false
            source: "zibs/rose_cheer"

            SequentialAnimation on y {
                running: zib.visible
                loops: Animation.Infinite

                NumberAnimation { from: 44; to: 30; duration: 225; easing.type: Easing.OutQuad }
                NumberAnimation { to: 44; duration: 225; easing.type: Easing.InQuad }
            }
        }
    }
}
