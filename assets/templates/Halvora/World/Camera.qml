import QtQuick
import Halvora.Engine

// The view of the world. Its children are the world, laid out in pixels from the world's origin.
Item {
    default property alias content: world.data
    readonly property alias world: world

    objectName: "Camera"
    anchors.fill: parent

    Script {
        type: "Camera"
        property Item world: world
    }

    Item { id: world }
}
