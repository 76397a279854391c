import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// A building in a meadow, at the top of a modal. What is put inside it lies behind the building.
Item {
    id: root

    readonly property alias image: building
    readonly property real zoom: 1.3
    readonly property point foot: Qt.point(width / 2, height - 40)
    default property alias effects: stage.data

    Layout.fillWidth: true
    implicitHeight: 180

    Sprite { anchors.fill: parent; source: "brand/modal_scene"; mode: Sprite.Crop; radius: 20 }
    Item { id: stage; anchors.fill: parent }

    Sprite {
        id: building

        x: root.foot.x - 72 * root.zoom
        y: root.foot.y - 112 * root.zoom
        width: 144 * root.zoom
        height: 152 * root.zoom
    }
}
