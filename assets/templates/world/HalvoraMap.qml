import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../town/Grid.js" as Grid
import "../town/terrain"

// A town's land: the columns that its plots stand on, the event's column to their left, and wild country on both
// sides, far enough for the widest window.
Item {
    id: root

    // The name of a HalvoraMapView class.
    property string view: "HalvoraMapView"
    readonly property int plotColumns: 6
    readonly property int wildColumns: 3
    // What the camera may see: the ground, and this much of the wood above it.
    readonly property alias bounds: bounds
    property real headroom: 128

    objectName: "Halvora"

    component Wilds: Item {
        id: wilds

        property int seed

        Repeater {
            model: Grid.terraces

            Wood { required property int index; y: Grid.terraceTop(index); seed: wilds.seed * 5 + index; gap: 110 }
        }

        Wood { depth: Grid.shore; seed: wilds.seed; gap: 124 }
    }

    Script {
        type: root.view
        property Item landPlotsParent: plots
        property Item eventParent: eventPlots
        property Item eventTimerPosition: signHook
        property Item eventAreaCover: cover
        property Item eventInactive: inactive
        property Item eventActive: active
    }

    Item { id: bounds; x: -50000; y: Grid.top - root.headroom; width: 100000; height: Grid.shore + 180 - y }

    Rectangle { x: -5000; y: Grid.top - 4000; width: 13000; height: 3400; color: "#2F8560" }
    Rectangle { x: -5000; y: Grid.shore + 120; width: 13000; height: 4000; color: Theme.water }

    Repeater {
        model: root.plotColumns + 1 + 2 * root.wildColumns

        Item {
            id: column

            required property int index
            readonly property int place: index - root.wildColumns - 1

            x: place * Grid.columnWidth

            Ground {}
            Loader { active: column.place < -1 || column.place >= root.plotColumns; sourceComponent: Wilds { seed: column.index } }
        }
    }

    Wilds { id: inactive; objectName: "EventInactive"; x: -Grid.columnWidth; seed: 40 }
    Item { id: eventPlots; objectName: "EventPlots"; x: -Grid.columnWidth }
    Clouds { id: cover; objectName: "EventAreaCover"; x: -Grid.columnWidth }

    Item { id: plots; objectName: "LandPlots" }

    Prop {
        x: -196
        y: 214
        source: "town/event_sign"
        scale: 0.9

        Item { id: signHook; y: -112 }

        Item {
            id: active

            objectName: "EventActive"
            visible: false

            Particles { x: -44; y: -70; width: 88; height: 50; sprites: ["effects/sparkle"]; colors: [Theme.honey]; rate: 3; speed: 10; endScale: 0.3 }
        }
    }
}
