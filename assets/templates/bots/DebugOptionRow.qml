import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One option of the debug panel; its view shows the field, the switch or the button that fits it.
RowLayout {
    id: root

    property bool secret: false
    property bool numeric: false
    property bool invalid: false

    Layout.fillWidth: true
    implicitHeight: 52
    spacing: Theme.gap

    Script {
        id: view

        type: "DebugOptionRowView"
        property Item name: name
        property Item field: field
        property Item toggle: toggle
        property Item button: button
    }

    Body { id: name; objectName: "Name"; Layout.fillWidth: true; Layout.preferredWidth: 1; visible: !button.visible }

    InputField {
        id: field

        objectName: "Field"
        Layout.preferredWidth: 1
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.numeric ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        invalid: root.invalid
    }

    Toggle { id: toggle; objectName: "Toggle" }

    Button { id: button; objectName: "Button"; Layout.fillWidth: true; tone: Theme.sky }
}
