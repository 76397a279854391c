import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    title: Texts.get("resource_selection_title")
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "ResourceSelectionView"
        property Item listRoot: list.rows
        property Component choice: Component {
            TapArea {
                id: choice

                readonly property alias slot: slot

                Layout.preferredWidth: 138
                Layout.preferredHeight: 82

                Card {
                    anchors.fill: parent
                    padding: 6
                    spacing: 2
                    tone: choice.checked ? Theme.teal : "transparent"

                    RowLayout { id: slot; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false }
                    Small { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.mute; text: choice.text }
                }
            }
        }
    }

    ScrollList { id: list; columns: 3; maximumHeight: 580 }
}
