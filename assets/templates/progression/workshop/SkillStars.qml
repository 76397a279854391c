import QtQuick
import Halvora.Engine
import Halvora.Kit

// A skill's level: each star stands for two.
Row {
    id: root

    property real size: 28

    component Star: Item {
        width: root.size
        height: root.size

        Script {
            type: "StarStateRenderer"
            property Item empty: empty
            property Item half: half
            property Item full: full
            property var sizeCurve: [[0, 1, 0, 0], [0.45, 1.5, 0, 0], [1, 1, 0, 0]]
        }

        Icon { id: empty; size: root.size; source: "icons/star_empty" }
        Icon { id: half; visible: false; size: root.size; source: "icons/star_empty"; Icon { size: root.size; source: "icons/star"; fill: 0.5 } }
        Icon { id: full; objectName: "Full"; visible: false; size: root.size; source: "icons/star" }
    }

    objectName: "Stars"

    Script { type: "StarsRenderer" }

    Star {}
    Star {}
    Star {}
}
