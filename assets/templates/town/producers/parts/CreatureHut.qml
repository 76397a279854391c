import QtQuick
import Halvora.World

// A hut whose creature hops beside it while any live there.
Producer {
    id: root

    look: "town/creature_hut_" + symbol
    pausedLook: look

    Prop {
        x: 58
        z: 1
        source: `creatures/${root.symbol}_common`

        SequentialAnimation on y {
            running: root.lively
            loops: Animation.Infinite

            NumberAnimation { from: 28; to: 18; duration: 225; easing.type: Easing.OutQuad }
            NumberAnimation { to: 28; duration: 225; easing.type: Easing.InQuad }
            PauseAnimation { duration: 700 }
        }
    }
}
