import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One resource of a contribution: what the build still needs, what the player holds, and the amount to give.
Card {
    id: root

    padding: 8
    spacing: 4

    Script {
        id: view

        type: "MasterpieceInputView"
        property Item resourceView: owned
        property Item amountInput: input
        property Item inputFieldDecorator: input
        property Item progressBar: progress
        property Item icon: icon
        property Item completeLabel: complete
        property Item maxButton: max
        property string progressbarTextFormat: "<color=#238636>{0}</color> / {1}"
        property string progressbarCompletedTextFormat: "<color=#3A2650>{0}</color> / {1}"
    }

    RowLayout {
        spacing: 8

        Icon { id: icon; objectName: "Icon"; size: 44 }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            RowLayout {
                spacing: 6

                Caption { text: Texts.get("masterpiece.you_have"); color: Theme.mute }
                ResourceCost { id: owned; objectName: "Owned"; size: 22; followsAccount: false; image.visible: false; label.x: 0 }
            }
            LabelBar { id: progress; objectName: "Progress"; tone: Theme.honey; implicitHeight: 20; label.size: 13 }
        }

        InputField {
            id: input

            objectName: "AmountInput"
            Layout.fillWidth: false
            implicitWidth: 96
            placeholderText: "0"
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            invalid: frame.visible && Qt.colorEqual(frame.tint, Theme.coral)

            Script {
                type: "InputFieldDecorator"
                property Item decoration: frame
                property color selectedColor: Theme.teal
                property color invalidColor: Theme.coral
            }

            Item { id: frame; property color tint: Theme.white; visible: false }
        }

        Button {
            id: max

            objectName: "Max"
            implicitWidth: 64
            implicitHeight: 48
            tone: Theme.sky
            text: Texts.get("masterpiece.max")
            onClicked: view.call("OnMaxButtonClicked")
        }

        Pill {
            id: complete

            objectName: "Complete"
            visible: false
            tone: Theme.leaf
            iconSource: "icons/check"
            text: Texts.get("masterpiece.resource_complete")
        }
    }
}
