import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../engagement"
import "../../town/plots"

// The masterpiece under construction. While `sending` it pulses and throws sparks.
Item {
    id: root

    property bool sending: false

    objectName: "CurrentMasterpiece"
    z: y

    Script {
        type: "WorldMapBuildingView"
        property Item buildingActive: visual
        property Item uiHook: hook
        property Item animator: root
    }

    Sprite { x: -210; y: -150; width: 420; height: 240; source: "terrain/plaza" }

    Item {
        id: visual

        SequentialAnimation on scale {
            running: root.sending
            loops: Animation.Infinite

            NumberAnimation { to: 1.04; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { to: 1; duration: 250; easing.type: Easing.InQuad }
        }
    }

    Particles {
        x: -100; y: -120; width: 200; height: 90
        visible: root.sending
        sprites: ["effects/sparkle", "effects/dust"]
        size: 30
        rate: 12; lifetime: 0.8
        spread: 120; speed: 60; startScale: 0.5; endScale: 1.2
    }

    Collider { id: hook; width: 220; height: 270 }

    // The tutorial's last step opens the leaderboard, which a tap on the masterpiece shows.
    TutorialPointer { parent: hook; x: hook.width / 2; y: hook.height * 0.3; states: ["OPEN_MASTERPIECE_MODAL"] }
}
