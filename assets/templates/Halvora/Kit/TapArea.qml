import QtQuick
import QtQuick.Templates as T
import Halvora.Engine

// Makes whatever it holds a button that dips when pressed.
T.AbstractButton {
    id: root

    property real pressedScale: 0.94
    property string sound: "tap"

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    focusPolicy: Qt.NoFocus
    scale: down ? pressedScale : 1

    Script { type: "InstantiateSound"; property string sound: root.sound }

    Behavior on scale {
        NumberAnimation { duration: root.down ? Theme.pressTime : Theme.releaseTime; easing.type: Easing.OutBack }
    }
}
