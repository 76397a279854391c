import QtQuick
import Halvora.Graphics

// The dark balloon of a tooltip or a hint.
Plate {
    id: root

    property alias text: label.text
    property real maximumWidth: 340
    readonly property alias label: label

    implicitWidth: label.width + 32
    implicitHeight: label.height + 24
    radius: 18
    minorRadius: 9
    color: Theme.ink
    shadow: 3

    Small {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.maximumWidth - 32)
        color: Theme.white
        wrap: true
        horizontalAlignment: Text.AlignHCenter
    }
}
