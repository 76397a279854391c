import QtQuick
import Halvora.Engine

// A way through `points` (Qt.point, in the item's own pixels), rounded within `radius` of each. It draws nothing.
Item {
    id: root

    property var points: []
    property real radius: 24

    Script {
        type: "SplinePath"
        property var points: root.points
        property real radius: root.radius
    }
}
