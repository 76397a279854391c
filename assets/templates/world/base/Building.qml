import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../town/plots"

// A building of the base, on its foot. `view` names the component that gives it its behaviour.
Item {
    id: root

    // The names of a BuildingType, of the Page that a tap opens, and of a BuildingView class.
    required property string type
    property string page: "HALVORA"
    property string view: "BuildingView"
    // The names of the tutorial's states in which the building's overlay points at it.
    property var tutorialStates: []
    // The names of the red-dot counters that the building's overlay adds up.
    property var badgeTypes: []
    readonly property alias behaviour: behaviour
    readonly property alias sprite: body.sprite
    readonly property alias hook: hook

    z: y

    Script { type: "StaticBuildingTypeProviderView"; property string buildingType: root.type }

    Script {
        id: behaviour

        type: root.view
        property Item buildingCenterHook: hook
        property Item buildingSpriteRenderer: body.sprite
        property string pageToOpen: root.page
        property var pointerActiveOnStates: root.tutorialStates
        property var badgeTypes: root.badgeTypes
    }

    SequentialAnimation {
        objectName: "Upgrade"

        ScriptAction { script: dust.play() }
        NumberAnimation { target: body; property: "scale"; to: 0.85; duration: 350; easing.type: Easing.InOutQuad }
        NumberAnimation { target: body; property: "scale"; to: 0.3; duration: 200; easing.type: Easing.InQuad }
        ScriptAction { script: { behaviour.call("SwapBuildingSprites"); party.start() } }
        NumberAnimation { target: body; property: "scale"; to: 1; duration: 650; easing.type: Easing.OutBack; easing.overshoot: 3 }
    }

    Collider { id: hook; width: 124; height: 130 }

    Prop { id: body; z: 0 }

    // Weeds until it has been restored, and a lamp from the time when it is next in line.
    Item {
        Script { type: "StaticBuildingTypeProviderView"; property string buildingType: root.type }
        Script { type: "ReactToBuildingRuins"; property bool showWhenRuins: true }

        Prop { x: -52; y: 22; source: "scenery/bush" }
        Prop { x: 50; y: 28; source: "scenery/mushrooms" }
    }

    Prop {
        x: 66
        y: -14
        z: -1
        visible: false
        source: "scenery/lamp"

        Script { type: "StaticBuildingTypeProviderView"; property string buildingType: root.type }
        Script { type: "BoundToRestorableBuildingView"; property bool showWhenRestorable: true }
    }

    Particles {
        id: dust

        x: -55; y: -30; width: 110; height: 50
        sprites: ["effects/dust", "effects/smoke"]
        size: 44
        playOnShow: false; looping: false
        duration: 0.6; burst: 6; rate: 30; lifetime: 0.6
        spread: 150; speed: 55; startScale: 0.6; endScale: 1.4
    }

    Loader {
        id: party

        function start() {
            active = false
            active = true
        }

        z: 40
        active: false
        sourceComponent: UnlockParty {}
    }
}
