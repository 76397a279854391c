import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Stands in for the buy modal while the chain carries the purchase out.
Modal {
    id: root

    objectName: "BuyTokenProcessModal"
    title: Texts.get("chain.process_title")
    tone: Theme.berry
    closable: false

    Script {
        id: view

        type: "BuyTokenProcessModal"
        property Item inProgressState: running
        property Item finishedState: finished
        property Item inputTokenImage: input
        property Item outputTokenImage: output
        property Item blockChainLink: link
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 16

        Icon { id: input; objectName: "InputToken"; size: 64 }
        Icon { size: 36; source: "icons/arrow_right_dark" }
        Icon { id: output; objectName: "OutputToken"; size: 64 }
    }

    ColumnLayout {
        id: running

        objectName: "InProgress"
        Layout.fillWidth: true
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter; implicitWidth: 48; implicitHeight: 48 }
        Paragraph { horizontalAlignment: Text.AlignHCenter; text: Texts.get("chain.process_running") }
    }

    ColumnLayout {
        id: finished

        objectName: "Finished"
        Layout.fillWidth: true
        visible: false
        spacing: Theme.gap

        Paragraph { horizontalAlignment: Text.AlignHCenter; text: Texts.get("chain.process_done") }

        TextButton {
            id: link

            objectName: "TransactionLink"
            text: Texts.get("chain.process_link")

            Script { type: "Link" }
        }

        Button { objectName: "Done"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 220; text: Texts.get("chain.process_close"); onClicked: view.call("Close") }
    }
}
