import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A text with a button that copies it.
Well {
    property alias caption: caption.text
    readonly property alias label: label

    padding: 4

    Script { id: view; type: "CopyTextView"; property Item text: label }

    RowLayout {
        Caption { id: caption; visible: text !== ""; Layout.leftMargin: 10 }
        Small { id: label; objectName: "Text"; Layout.fillWidth: true; Layout.leftMargin: 10; minimumSize: 12; markup: false }

        TapArea {
            objectName: "Copy"
            enabled: label.text !== ""
            onClicked: {
                view.call("CopyToClipboard")
                swap.call("Swap")
            }

            Icon {
                anchors.centerIn: parent
                size: 28
                source: "icons/copy"

                Script { id: swap; type: "SpriteSwap"; property string sprite1: "icons/copy"; property string sprite2: "icons/success" }
            }
        }
    }
}
