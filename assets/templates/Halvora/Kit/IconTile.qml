import QtQuick
import Halvora.Graphics

// An icon on a small tile, as at the start of a row.
Plate {
    id: root

    property alias iconSource: image.source
    property real size: 60
    readonly property alias image: image

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.28
    color: Theme.oat

    Icon { id: image; anchors.centerIn: parent; size: Math.round(root.size * 0.82) }
}
