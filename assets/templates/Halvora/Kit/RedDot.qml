import QtQuick
import Halvora.Graphics

// Marks something new; larger with a count in `text`.
Plate {
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: text === "" ? 16 : Math.max(24, label.implicitWidth + 12)
    implicitHeight: text === "" ? 16 : 24
    round: true
    color: Theme.alert
    shine: 0.25
    outline: 2
    outlineColor: Theme.white

    Label { id: label; anchors.centerIn: parent; size: 14; color: Theme.white }
}
