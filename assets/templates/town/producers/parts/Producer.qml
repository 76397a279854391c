import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../plots"

// A producing building on its foot. Its children show only while it runs.
Item {
    id: root

    property string symbol
    property string look: "factories/" + symbol
    property string pausedLook: look + "_paused"
    // Where smoke rises, each as [x, y].
    property var chimneys: []
    default property alias effects: working.data

    property bool running: false
    property bool isBoosted: false
    property real boostedSpeed: 1
    property real runningSpeed: 1
    readonly property bool lively: running && parent?.inView === true

    Script {
        type: "ProduceBuildingView"
        property Item runningFactoryVisual: working
        property Item pausedFactoryVisual: resting
        property Item areaBoosterParticles: workerSparks
        property Item landPlotBoosterParticles: boosterSparks
        property real factoryAnimationSpeedIncrement: 0.3
        property real boostedParticlesBaseSpeed: 1
        property real boostedParticlesSpeedIncrement: 0.25
    }

    Collider {}

    Sprite {
        x: -80; y: -40; width: 160; height: 90
        visible: root.isBoosted && root.running
        mode: Sprite.Stretch
        source: "effects/glow"
        tint: Theme.honey

        SequentialAnimation on opacity {
            running: root.lively && root.isBoosted
            loops: Animation.Infinite

            NumberAnimation { to: 0.4; duration: 1600 / root.boostedSpeed }
            NumberAnimation { to: 1; duration: 1600 / root.boostedSpeed }
        }
    }

    Prop { id: resting; source: root.pausedLook }

    Item {
        id: working

        visible: false

        Prop {
            z: -1
            source: root.look
            transform: Scale { id: breath; origin.y: 24; xScale: 1 + (1 - yScale) / 2 }
        }

        SequentialAnimation {
            running: root.lively
            loops: Animation.Infinite

            NumberAnimation { target: breath; property: "yScale"; to: 1.025; duration: 520 / root.runningSpeed; easing.type: Easing.InOutSine }
            NumberAnimation { target: breath; property: "yScale"; to: 0.99; duration: 520 / root.runningSpeed; easing.type: Easing.InOutSine }
        }

        Repeater {
            model: root.chimneys

            Particles {
                required property var modelData

                x: modelData[0]
                y: modelData[1] - 4
                sprites: ["effects/smoke"]
                size: 22
                rate: 2.4; lifetime: 1.9
                direction: 75; spread: 16; speed: 20; gravity: Qt.point(7, 0)
                startScale: 0.45; endScale: 1.25
            }
        }
    }

    component Sparks: Particles {
        x: -48; y: -50; width: 96; height: 56
        visible: false
        size: 16
        lifetime: 1.2; speed: 26; endScale: 0.3; spin: 90
    }

    Sparks { id: workerSparks; sprites: ["effects/sparkle"]; colors: [Theme.honey, Theme.white]; rate: 1.5 }
    Sparks { id: boosterSparks; sprites: ["effects/star"]; colors: [Theme.berry, "#FFB5DC"]; rate: 4 }
}
