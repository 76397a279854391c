import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

TapArea {
    id: root

    property color tone: Theme.teal
    property alias dot: dot.visible
    readonly property alias label: label
    // What the text needs at the body size, and the size that its TabBar gives every tab, so that they all match.
    readonly property real naturalWidth: measure.implicitWidth
    property real textSize: Theme.body

    Layout.fillWidth: true
    Layout.fillHeight: true
    // A longer name gets a wider tab.
    implicitWidth: Math.max(60, naturalWidth + 16)
    checkable: true
    autoExclusive: true

    Plate { anchors.fill: parent; visible: root.checked; color: root.tone; shine: 0.3; outline: 2; lip: 4; gloss: true }

    Label {
        id: label

        x: 8
        width: root.width - 16
        height: root.height - (root.checked ? 4 : 0)
        text: root.text
        size: root.textSize
        outlined: root.checked
        color: root.checked ? Theme.white : root.enabled ? Theme.night : Theme.mute
        horizontalAlignment: Text.AlignHCenter
    }

    Label { id: measure; visible: false; text: root.text; size: Theme.body; outlined: true }

    // Over the corner, clear of the text.
    RedDot { id: dot; visible: false; x: root.width - width + 4; y: -7 }
}
