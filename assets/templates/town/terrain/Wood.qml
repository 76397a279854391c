import QtQuick
import Halvora.World
import "../Grid.js" as Grid
import "Flora.js" as Flora

// Trees and bushes over a terrace, or over any `depth` of ground, where nothing is built.
Culled {
    id: root

    property var flora: Flora.meadow
    property int seed: 0
    property real depth: Grid.terraceHeight
    property real gap: 96

    extent: Qt.rect(-Grid.columnWidth / 2, -20, Grid.columnWidth, depth + 40)

    Scenery { flora: root.flora; seed: root.seed; spots: Flora.wood(-236, 104, 420, root.depth - 132, root.gap, root.seed) }
}
