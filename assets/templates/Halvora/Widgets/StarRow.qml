import QtQuick
import Halvora.Engine
import Halvora.Kit

// A level in stars, two levels to a star.
Row {
    id: root

    property int count: 5
    property real size: 30

    Script { type: "StarsRenderer" }

    Repeater {
        model: root.count

        Item {
            width: root.size
            height: root.size

            Script {
                type: "StarStateRenderer"
                property Item empty: empty
                property Item half: half
                property Item full: full
                property var sizeCurve: [[0, 1], [0.2, 0.7], [0.55, 1.6], [1, 1]]
            }

            Icon { id: empty; size: root.size; source: "icons/star_empty" }
            Icon { id: full; visible: false; size: root.size; source: "icons/star" }

            Icon {
                id: half

                visible: false
                size: root.size
                source: "icons/star_empty"

                Icon { size: root.size; source: "icons/star"; fill: 0.5 }
            }
        }
    }
}
