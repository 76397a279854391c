import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A way to sign in that opens into a text field. What is put inside it goes before the field.
ColumnLayout {
    id: root

    property alias text: face.text
    property alias iconSource: face.iconSource
    property alias placeholder: field.placeholderText
    property alias objection: objection.text
    property string pattern
    readonly property alias field: field
    default property alias prefix: prefix.data

    spacing: 4

    Script {
        id: view
        type: "InputButtonView"
        property Item button: face
        property Item inputFieldObject: form
        property Item inputField: field
        property Item submitButton: submit
        property var invalidPatternObjects: [objection]
        property string validationRegexPattern: root.pattern
    }

    MethodButton { id: face; objectName: "Open"; onClicked: view.call("ShowInputField") }

    RowLayout {
        id: form
        visible: false
        spacing: 6
        Layout.minimumHeight: face.implicitHeight

        RowLayout { id: prefix; visible: children.length > 0; Layout.fillWidth: false }
        InputField { id: field; objectName: "Field"; invalid: objection.visible; maximumLength: 254 }
        RoundButton { id: submit; objectName: "Submit"; size: 52; iconSource: "icons/arrow_right"; onClicked: view.call("Submit") }
    }

    Paragraph { id: objection; objectName: "Objection"; visible: false; size: Theme.small; color: Theme.bad }
}
