import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// An amount of one resource, beside what the player holds of it.
RowLayout {
    id: root

    property bool showMaxButton: true
    readonly property alias field: field
    readonly property alias held: held

    Layout.fillWidth: true
    spacing: Theme.gap

    Script {
        type: "ResourceInputView"
        property Item resourceView: held
        property Item inputField: field
        property Item maxButton: max
        property bool showMaxButton: root.showMaxButton
    }

    ResourceCost { id: held; size: 36; followsAccount: false; Layout.preferredWidth: 112 }

    InputField {
        id: field

        objectName: "Input"
        placeholderText: "0"
        rightPadding: max.visible ? max.width + 14 : 16
        maximumLength: 16
        inputMethodHints: Qt.ImhFormattedNumbersOnly

        Button {
            id: max

            objectName: "Max"
            anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
            implicitHeight: 38
            tone: Theme.honey
            text: Texts.get("kit_max")
        }
    }
}
