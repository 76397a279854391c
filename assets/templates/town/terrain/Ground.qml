import QtQuick
import Halvora.Kit
import Halvora.World
import "../Grid.js" as Grid

// The bare land of one column: forest, four terraces, the low ground and the shore, with a stream down its right.
Culled {
    id: root

    property string skin: ""

    extent: Qt.rect(-Grid.columnWidth / 2 - 20, -3000, Grid.columnWidth + 40, 6000)

    // The strips overlap by a pixel, so that no zoom shows a seam.
    component Strip: Sprite {
        x: -Grid.columnWidth / 2
        width: Grid.columnWidth + 1
        mode: Sprite.Stretch
    }

    Repeater {
        model: 8

        Strip { required property int index; y: Grid.top - 60 + index * 250; height: 251; source: "terrain/grass" + root.skin }
    }

    Repeater {
        model: 6

        Strip { required property int index; y: Grid.top - 790 + index * 120; height: 121; source: "terrain/forest" + root.skin }
    }

    Repeater {
        model: 8

        Sprite {
            required property int index

            x: Grid.streamX - 28
            y: Grid.shore + 20 - (index + 1) * 250
            width: 56
            height: 251
            mode: Sprite.Stretch
            source: "terrain/stream"
        }
    }

    Strip { y: Grid.top - 96; height: 150; source: "terrain/forest_edge" + root.skin }
    Strip { y: Grid.shore; height: 130; source: "terrain/shore" + root.skin }
    Sprite { x: Grid.streamX - 28; y: Grid.shore - 6; source: "terrain/waterfall" }

    Repeater {
        model: Grid.terraces

        Item {
            required property int index

            y: Grid.terraceTop(index + 1)

            Strip { y: -10; height: 48; source: "terrain/cliff" + root.skin }
            Sprite { x: Grid.streamX - 28; y: -14; source: "terrain/waterfall" }
            Sprite { x: Grid.streamX - 36; y: -78; source: "terrain/bridge" }
        }
    }

    Sprite { x: Grid.streamX - 36; y: 290; source: "terrain/bridge" }

    Scenery { spots: [[-170, Grid.shore + 84, "lily"], [96, Grid.shore + 96, "lily"], [128, Grid.shore + 76, "lily", 0.7]] }
}
