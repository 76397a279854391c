import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A text with a button that copies it.
Well {
    readonly property alias label: label

    padding: 4

    Script { id: view; type: "CopyTextView"; property Item text: label }

    RowLayout {
        Small { id: label; objectName: "Text"; Layout.fillWidth: true; Layout.leftMargin: 10; markup: false }

        IconButton {
            objectName: "Copy"
            iconSource: copied.running ? "icons/success" : "icons/copy"
            onClicked: {
                view.call("CopyToClipboard")
                copied.restart()
            }

            Timer { id: copied; interval: 1500 }
        }
    }
}
