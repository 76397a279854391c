import QtQuick
import QtQuick.Templates as T
import Halvora.Engine
import Halvora.Graphics

// An on-off switch.
T.AbstractButton {
    id: root

    property real position: checked ? 1 : 0

    implicitWidth: 68
    implicitHeight: Theme.touch
    checkable: true
    focusPolicy: Qt.NoFocus

    Script { type: "InstantiateSound"; property string sound: "toggle" }

    Behavior on position { NumberAnimation { duration: Theme.releaseTime; easing.type: Easing.OutBack } }

    Plate {
        anchors.centerIn: parent
        width: 68
        height: 36
        round: true
        color: root.checked && root.enabled ? Theme.leaf : Theme.disabled
        outline: 2

        Plate {
            x: 3 + root.position * 32
            y: 3
            width: 30
            height: 30
            round: true
            color: Theme.cream
            outline: 2
            lip: 3
            lipColor: Theme.edge
        }
    }
}
