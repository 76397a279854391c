import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Stands on screen while the player's smart account is made on the chain.
Modal {
    id: root

    objectName: "SmartAccountCreationModal"
    title: Texts.get("chain.smart_account_title")
    tone: Theme.berry
    closable: false

    Script {
        type: "SmartAccountCreationView"
        property Item inProgressState: running
        property Item finishedState: finished
    }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 96; source: "icons/wallet" }

    ColumnLayout {
        id: running

        objectName: "InProgress"
        Layout.fillWidth: true
        spacing: Theme.gap

        Spinner { Layout.alignment: Qt.AlignHCenter; implicitWidth: 48; implicitHeight: 48 }
        Paragraph { horizontalAlignment: Text.AlignHCenter; text: Texts.get("chain.smart_account_running") }
    }

    ColumnLayout {
        id: finished

        objectName: "Finished"
        Layout.fillWidth: true
        spacing: Theme.gap

        Paragraph { horizontalAlignment: Text.AlignHCenter; text: Texts.get("chain.smart_account_done") }
        Caption { Layout.alignment: Qt.AlignHCenter; color: Theme.mute; text: Texts.get("chain.smart_account_tap") }
    }
}
