import QtQuick
import Halvora.World

// Plants and stones at `spots`, each [x, y, kind] or [x, y, kind, scale]. A kind that `flora` lists is picked from
// that list by its place and the seed; any other is the name of a drawing.
Repeater {
    id: root

    property var spots: []
    property var flora: ({})
    property int seed: 0
    // From 0 to 1, it sweeps them away from left to right.
    property real felled: 0

    model: spots

    Prop {
        required property var modelData
        required property int index
        readonly property var choices: root.flora[modelData[2]] ?? [modelData[2]]
        readonly property int chance: Math.floor(Math.abs(Math.sin(root.seed * 12.9898 + index * 78.233)) * 43758)

        x: modelData[0]
        y: modelData[1]
        scale: (modelData[3] ?? 1) * Math.max(0, Math.min(1, (x + 440) / 160 - root.felled * 4.5))
        source: "scenery/" + choices[chance % choices.length]
    }
}
