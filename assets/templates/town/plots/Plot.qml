import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../Grid.js" as Grid
import "../belts"

// The ground of one producer. Its origin is the middle of its slot.
Item {
    id: root

    required property Item area
    // How many plots lie between this one and the storage.
    required property int place
    property string beltRun: place === 0 ? "last" : "feeder"
    readonly property bool running: Array.from(visual.children).some(building => building.running === true)

    readonly property real storageDoor: (place + 1) * Grid.plotPitch - 18
    readonly property var way: [Qt.point(-20, 7), Qt.point(-39, 22), Qt.point(-39, Grid.beltDrop),
        Qt.point(storageDoor - 42, Grid.beltDrop), Qt.point(storageDoor - 2, 9)]

    x: Grid.plotX(place)
    y: Grid.footY - Grid.slotRise

    Script {
        type: "PlotWorldView"
        property Item visualParent: visual
        property Item conveyorBeltParent: belts
        property var inputConveyorBeltViews: [input]
        property Item outputConveyorBeltView: output
    }

    Script {
        type: "RuinRepairAnimationView"
        property Item repairAnimation: hammer
        property Item repairFX: dust
        property Item plotVisual: visual
        property Item hammerVisual: hammer
        property real duration: 1.6
        property var scaleCurve: [[0, 1, 0, 0], [0.35, 0.92, 0, 0], [0.5, 0.3, 0, 0], [0.75, 1.14, 0, 0], [1, 1, 0, 0]]
        property var hammerCurve: [[0, 0, 0, 8], [0.12, 1, 0, 0], [0.6, 1, 0, 0], [0.75, 0, 0, 0]]
    }

    Prop { y: Grid.slotRise; z: -1; source: "town/empty_lot"; visible: root.area.cleared && visual.children.length === 0 }

    Item {
        id: visual

        readonly property bool inView: root.area.inView

        objectName: "Visual"
        y: Grid.slotRise
    }

    Item {
        id: belts

        y: Grid.slotRise

        Script {
            type: "ConveyorBeltTilemapView"
            property Item tilemap: root.area.beltTiles
            property Component conveyorBeltTile: Component { BeltRun { run: root.beltRun; frame: root.area.beltFrame } }
        }

        Script { type: "ConveyorBeltTilemapCoordinates"; property var tileCoordinates: [Qt.point(-root.place, 0)] }

        Belt { id: output; objectName: "OutputBelt"; points: root.way; iconParent: root.area.cargo }

        Belt {
            id: input

            objectName: "InputBelt"
            points: root.way.slice().reverse()
            iconParent: root.area.cargo
            speed: 1.8
            lift: 0.3
        }
    }

    Particles {
        id: dust

        x: -50; y: 10; width: 100; height: 40
        sprites: ["effects/dust", "effects/smoke"]
        size: 40
        playOnShow: false; looping: false
        duration: 1; burst: 6; rate: 26; lifetime: 0.6
        spread: 150; speed: 55; startScale: 0.6; endScale: 1.4
    }

    Item {
        id: hammer

        x: 44
        y: -6
        visible: false

        Icon { id: tool; x: -52; y: -58; size: 64; source: "icons/hammer"; transformOrigin: Item.BottomRight }

        SequentialAnimation {
            objectName: "Repair"
            loops: 4

            NumberAnimation { target: tool; property: "rotation"; to: 40; duration: 190; easing.type: Easing.OutQuad }
            NumberAnimation { target: tool; property: "rotation"; to: -30; duration: 90; easing.type: Easing.InQuad }
        }
    }
}
