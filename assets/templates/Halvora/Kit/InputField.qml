import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvora.Graphics

// A line of input. `rightPadding` makes room for a button inside it.
T.TextField {
    id: root

    property bool invalid: false

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 52
    leftPadding: 16
    rightPadding: 16
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.inputFont
    color: enabled ? Theme.ink : Theme.mute
    selectionColor: Theme.teal
    selectedTextColor: Theme.white
    selectByMouse: true

    background: Plate {
        radius: 18
        minorRadius: 9
        color: root.enabled ? Theme.white : Theme.oat
        outline: root.activeFocus || root.invalid ? 3 : 2
        outlineColor: root.invalid ? Theme.coral : root.activeFocus ? Theme.teal : Theme.edge

        Body {
            x: root.leftPadding
            width: root.width - root.leftPadding - root.rightPadding
            height: root.height
            visible: root.length === 0 && root.preeditText === ""
            text: root.placeholderText
            color: Qt.alpha(Theme.mute, 0.75)
            horizontalAlignment: root.horizontalAlignment
        }
    }
}
