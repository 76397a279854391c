import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvora.Graphics

T.Slider {
    id: root

    property color tone: Theme.teal

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus

    background: Bar {
        y: (root.height - height) / 2
        height: 16
        value: root.visualPosition
        tone: root.enabled ? root.tone : Theme.disabled
    }

    handle: Plate {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: 32
        height: 32
        round: true
        color: root.pressed ? Theme.oat : Theme.cream
        outline: 2
        lip: 3
        lipColor: Theme.edge
    }
}
