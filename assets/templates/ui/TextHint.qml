import QtQuick
import Halvora.Engine
import Halvora.Kit

Tooltip {
    id: root

    property bool leaving: false
    readonly property int leaveTime: Theme.closeTime

    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height * 0.72 - height / 2 : 0
    maximumWidth: Theme.modalWidth
    outline: 2
    outlineColor: Theme.mist
    opacity: leaving ? 0 : 1

    Behavior on opacity { NumberAnimation { duration: Theme.closeTime } }
    NumberAnimation on scale { from: 0.8; to: 1; duration: Theme.openTime; easing.type: Easing.OutBack }

    Script { type: "TextHintView"; property Item text: root.label }
}
