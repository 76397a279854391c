import QtQuick
import Halvora.Engine

// Drawn only while `extent`, in its own pixels, is on the screen. What is inside keeps running; endless
// animations should pause with `inView`.
Item {
    id: root

    property rect extent
    property bool inView: false

    Script {
        type: "ViewCulling"
        property Item area: area
    }

    Item { id: area; objectName: "Extent"; x: root.extent.x; y: root.extent.y; width: root.extent.width; height: root.extent.height }
}
