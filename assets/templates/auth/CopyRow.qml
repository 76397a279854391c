import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A text with a button that copies it.
Well {
    id: root

    property alias caption: caption.text
    readonly property alias label: label

    padding: 8

    Script { id: copier; type: "CopyTextView"; property Item text: label }

    RowLayout {
        spacing: 4

        ColumnLayout {
            spacing: 0
            Layout.leftMargin: 6

            Caption { id: caption; Layout.fillWidth: true }
            Small { id: label; objectName: "Value"; markup: false; minimumSize: 12; Layout.fillWidth: true }
        }

        TapArea {
            objectName: "Copy"
            enabled: label.text !== ""
            onClicked: { copier.call("CopyToClipboard"); swap.call("Swap") }

            Icon {
                anchors.centerIn: parent
                source: "icons/copy"

                Script { id: swap; type: "SpriteSwap"; property string sprite1: "icons/copy"; property string sprite2: "icons/success" }
            }
        }
    }
}
