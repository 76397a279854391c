import QtQuick
import Halvora.Engine
import Halvora.Kit

// A bar with a text on it, for timers and counts.
Bar {
    id: root

    Script { type: "ProgressWithLabelView"; property Item bar: root; property Item durationText: root.label }
}
