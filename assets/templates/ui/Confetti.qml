import QtQuick
import Halvora.Kit
import Halvora.World

// Two bursts from the lower corners.
Item {
    id: root

    anchors.fill: parent

    Repeater {
        model: [-1, 1]

        Particles {
            required property int modelData

            x: root.width / 2 + modelData * 280
            y: root.height * 0.75
            sprites: [1, 2, 3, 4, 5, 6].map(n => "effects/confetti_" + n)
            size: 26
            looping: false
            burst: 22
            duration: 0.5
            rate: 50
            lifetime: 2.8
            direction: 90 + modelData * 18
            spread: 36
            speed: 850
            gravity: Qt.point(0, 620)
            spin: 360
        }
    }
}
