import QtQuick
import Halvora.Engine
import Halvora.Kit

// A bar that eases to each new value.
Bar {
    id: root

    property real duration: 0.6

    Script {
        type: "ProgressBar"
        property Item fillForeground: root.fill
        property Item progressText: root.label
        property real animationDuration: root.duration
    }
}
