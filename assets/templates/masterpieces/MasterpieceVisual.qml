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

    // Only the drawings stand under it: the view counts its children as the stages.
    Item {
        id: stages

        Prop { objectName: "Stage1"; visible: false; source: `masterpieces/${root.skin}_1` }
        Prop { objectName: "Stage2"; visible: false; source: `masterpieces/${root.skin}_2` }
        Prop { objectName: "Stage3"; visible: false; source: `masterpieces/${root.skin}_3` }
        Prop { objectName: "Stage4"; visible: false; source: `masterpieces/${root.skin}_4` }
    }

    Prop { id: done; objectName: "Finished"; visible: false; source: `masterpieces/${root.skin}_complete` }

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
