import QtQuick
import Halvora.Graphics

// A round portrait.
Plate {
    id: root

    property real size: 60
    property alias source: image.source
    readonly property alias image: image

    implicitWidth: size
    implicitHeight: size
    round: true
    color: Theme.cream
    outline: 2

    Sprite {
        id: image

        anchors.centerIn: parent
        width: Math.round(root.size * 0.84)
        height: width
        radius: width / 2
        mode: Sprite.Crop
        source: "avatars/default"
    }
}
