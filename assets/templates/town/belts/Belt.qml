import QtQuick
import Halvora.Engine
import Halvora.World

// Carries resource icons through `points`. It draws only them.
Spline {
    id: root

    // In world units; the default speed is that of the drawn slats.
    property real speed: 0.615
    property real lift: 0.12
    property Item iconParent: root
    // About the width of an icon.
    property real iconGap: 0.24

    Script {
        type: "ConveyorBeltView"
        property Item splineComputer: root
        property Item iconParent: root.iconParent
        property var resourceConfig: ({ sendDelay: 0.22, speed: root.speed, spread: 0.015, yOffset: root.lift })
        property real iconGap: root.iconGap
    }
}
