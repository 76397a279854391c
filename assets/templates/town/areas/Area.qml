import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../Grid.js" as Grid
import "../plots"
import "../terrain"
import "../terrain/Flora.js" as Flora

// One terrace with its storage, in each of its looks. Its children are its plots.
Culled {
    id: root

    // Its place on the land plot, from the top.
    required property int position
    property var flora: parent.flora
    property bool hasWorkers: false
    // Scenery for the cleared terrace, besides what every one has.
    property var garden: []
    default property alias plots: plotLayer.data
    // Figures and the like, in front of the belts.
    property alias front: frontLayer.data

    readonly property int seed: parent.seed + position
    readonly property var weeds: Flora.wood(-240, 112, 320, 140, 84, seed)
    readonly property bool cleared: unlocked.visible
    readonly property bool working: Array.from(plotLayer.children).some(plot => plot.running)
    readonly property alias beltTiles: beltTiles
    readonly property alias cargo: cargo
    property int beltFrame
    property int beat

    y: Grid.terraceTop(position)
    extent: Qt.rect(-Grid.columnWidth / 2, -30, Grid.columnWidth, Grid.terraceHeight + 50)

    NumberAnimation on beltFrame { from: 0; to: 48; duration: 2000; loops: Animation.Infinite; running: root.inView && root.working }
    NumberAnimation on beat { from: 0; to: 8; duration: 1800; loops: Animation.Infinite; running: root.inView && root.cleared }

    Script {
        type: "AreaView"
        property int landPlotPosition: root.position
        property Item storagePlotView: storage
        property Item workerHutPlotView: hut.item
        property var plotWorldViews: Array.from(plotLayer.children)
        property Item areaUIHook: hook
        property Item areaSign: sign
        property Item lockedElements: thicket
        property Item unlockedElements: unlocked
        property Item foreshadowElements: mist
        property Item foreshadowSign: warning
        property Item assignResourceParticles: sparkles
    }

    SequentialAnimation {
        objectName: "Unlock"

        ScriptAction { script: leaves.play() }
        NumberAnimation { target: unlocked; property: "opacity"; from: 0; to: 1; duration: 300 }
        NumberAnimation { target: thicket; property: "felled"; from: 0; to: 1; duration: 900 }
        PauseAnimation { duration: 400 }
        PropertyAction { target: thicket; property: "felled"; value: 0 }
    }

    Item { id: hook; x: -24; y: 140 }

    Item {
        id: unlocked

        objectName: "Unlocked"
        visible: false

        Sprite { x: -274; y: 96; width: 504; height: 134; mode: Sprite.Stretch; source: "terrain/pad" + root.flora.skin }

        Scenery {
            flora: root.flora
            seed: root.seed
            spots: [[-146, 92, "bush"], [-20, 78, "flower"], [102, 96, "tree", 0.8], [206, 74, "flower"], [-254, 82, "tree", 0.9],
                [-252, 258, "bush"], [-84, 240, "flower"], [40, 266, "flower"], [120, 236, "flower"], [200, 268, "bush", 0.8]]
                .concat(root.garden)
        }
    }

    Storage { id: storage; x: Grid.storageX; y: Grid.footY }

    Item { id: plotLayer }

    Tiles {
        id: beltTiles

        x: Grid.plotX(0)
        y: Grid.footY
        cellSize: Qt.size(Grid.plotPitch, Grid.terraceHeight)

        Script { type: "ClearConveyorBeltTilemap" }
    }

    Item { id: cargo; objectName: "Cargo" }

    Loader { id: hut; x: -186; y: 262; active: root.hasWorkers; sourceComponent: WorkerHut { beat: root.beat } }

    Item { id: frontLayer; visible: root.cleared }

    Item {
        id: thicket

        property real felled: 0

        objectName: "Locked"

        Scenery { flora: root.flora; seed: root.seed; spots: root.weeds; felled: thicket.felled }
    }

    Prop { id: sign; objectName: "AreaSign"; x: 132; y: 246; z: 0; source: "scenery/signpost" }

    Item {
        id: mist

        objectName: "Foreshadow"
        visible: false

        Scenery { flora: root.flora; seed: root.seed; spots: root.weeds }

        Repeater {
            model: [[-176, 118], [-10, 96], [138, 124], [-110, 222], [96, 226]]

            Prop {
                required property var modelData
                required property int index

                x: modelData[0]
                y: modelData[1]
                z: 300
                scale: 1.45
                opacity: 0.88
                source: "scenery/cloud_" + (1 + index % 3)
            }
        }
    }

    Prop { id: warning; objectName: "ForeshadowSign"; x: 176; y: 262; z: 0; visible: false; source: "scenery/fence" }

    Particles {
        id: leaves

        x: -240; y: 70; width: 400; height: 150
        sprites: ["effects/leaf", "effects/petal", "effects/sparkle"]
        size: 22
        playOnShow: false; looping: false
        duration: 1; rate: 50; lifetime: 0.9
        spread: 100; speed: 120; gravity: Qt.point(30, 160); spin: 300
    }

    Particles {
        id: sparkles

        x: -240; y: 90; width: 440; height: 110
        visible: false
        sprites: ["effects/sparkle", "effects/star", "effects/dust"]
        size: 30
        looping: false
        duration: 0.6; burst: 16; rate: 50; lifetime: 0.7
        spread: 120; speed: 70; endScale: 0.4; spin: 180
    }
}
