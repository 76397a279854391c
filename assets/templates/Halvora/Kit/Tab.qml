import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

TapArea {
    id: root

    property color tone: Theme.teal
    property alias dot: dot.visible
    readonly property alias label: label

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitWidth: 100
    checkable: true
    autoExclusive: true

    Plate { anchors.fill: parent; visible: root.checked; color: root.tone; shine: 0.3; outline: 2; lip: 4; gloss: true }

    Label {
        id: label

        x: 8
        width: root.width - 16
        height: root.height - (root.checked ? 4 : 0)
        text: root.text
        size: Theme.body
        outlined: root.checked
        color: root.checked ? Theme.white : root.enabled ? Theme.night : Theme.mute
        horizontalAlignment: Text.AlignHCenter
    }

    RedDot { id: dot; visible: false; x: root.width - 20; y: 2 }
}
