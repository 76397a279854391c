import QtQuick
import Halvora.Engine
import "../../town/Grid.js" as Grid
import "../../town/terrain"
import "../../town/terrain/Flora.js" as Flora

// A column of the town. Its children are its areas, from the top; woods grow where it has none.
Item {
    id: root

    property var flora: Flora.meadow
    property int seed: 0
    default property alias areas: areaLayer.data
    // What holds the plot's buildings, if it has any, and how many terraces they take.
    property Item buildings: null
    property int builtTerraces: 0
    property bool woodedLowGround: true

    readonly property int usedTerraces: areaLayer.children.length

    Script {
        type: "LandPlotWorldView"
        property Item areasParent: areaLayer
        property Item lockedCover: cover
        property Item baseBuildingsParent: root.buildings
        property Item uiHook: hook
    }

    Item { y: Grid.firstViewY; Script { type: "LandPlotCameraAnchor" } }
    Item { id: hook; x: -14; y: Grid.terraceTop(2) - 60 }

    Loader { active: root.flora.skin !== ""; sourceComponent: Ground { skin: root.flora.skin } }

    Item { id: areaLayer; readonly property var flora: root.flora; readonly property int seed: root.seed }

    Repeater {
        model: Grid.terraces - root.usedTerraces - root.builtTerraces

        Wood { required property int index; y: Grid.terraceTop(root.usedTerraces + index); flora: root.flora; seed: root.seed + index }
    }

    Loader { active: root.woodedLowGround; sourceComponent: Wood { depth: Grid.shore; gap: 124; flora: root.flora; seed: root.seed } }

    Item { children: root.buildings ? [root.buildings] : [] }

    Clouds { id: cover; objectName: "LockedCover" }
}
