import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

TapArea {
    id: root

    readonly property alias label: label

    implicitWidth: 42 + label.implicitWidth
    checkable: true
    pressedScale: 0.98

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 32
        radius: 12
        color: root.checked ? Theme.teal : Theme.white
        outline: 2
        outlineColor: root.checked ? Theme.ink : Theme.edge

        Icon { anchors.centerIn: parent; visible: root.checked; source: "icons/check"; size: 24 }
    }

    Small { id: label; x: 42; width: root.width - x; height: root.height; text: root.text; wrap: true }
}
