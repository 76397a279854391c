import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A button that turns into a text field with a submit button. What is put inside it goes before the field.
ColumnLayout {
    id: root

    property string pattern
    property alias invalidText: complaint.text
    readonly property alias button: button
    readonly property alias field: field
    default property alias prefix: prefix.data

    Layout.fillWidth: true
    spacing: 4

    Script {
        id: view

        type: "InputButtonView"
        property Item button: button
        property Item inputFieldObject: entry
        property Item inputField: field
        property Item submitButton: submit
        property var invalidPatternObjects: [complaint]
        property string validationRegexPattern: root.pattern
    }

    Button { id: button; objectName: "Open"; Layout.fillWidth: true; tone: Theme.sky; onClicked: view.call("ShowInputField") }

    RowLayout {
        id: entry

        visible: false
        spacing: 8

        RowLayout { id: prefix; visible: children.length > 0; Layout.fillWidth: false }
        InputField { id: field; objectName: "Input"; implicitHeight: 56; invalid: complaint.visible }
        RoundButton { id: submit; objectName: "Submit"; size: 54; iconSource: "icons/arrow_right"; onClicked: view.call("Submit") }
    }

    Paragraph { id: complaint; objectName: "Invalid"; visible: false; size: Theme.small; color: Theme.bad }
}
