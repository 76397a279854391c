import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// A masterpiece under construction: one drawing a stage, and the finished one.
Item {
    id: root

    // The drawings' name in masterpieces/: statue, lighthouse, windmill, sun_clock, lantern or palace.
    required property string skin

    Script {
        type: "MasterpieceVisualView"
        property Item stagesParent: stages
        property Item completedState: done
        property Item celebrationEffect: sparkles
    }

    Item {
        id: stages

        Repeater {
            model: 4

            Prop { required property int index; visible: false; source: `masterpieces/${root.skin}_${index + 1}` }
        }
    }

    Prop { id: done; visible: false; source: `masterpieces/${root.skin}_complete` }

    Particles {
        id: sparkles

        x: -110; y: -230; width: 220; height: 200
        visible: false
        sprites: ["effects/sparkle", "effects/star"]
        size: 26
        rate: 3; lifetime: 1.6
        spread: 40; speed: 18; startScale: 0.4; endScale: 1
    }
}
