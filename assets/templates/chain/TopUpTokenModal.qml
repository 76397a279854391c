import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../auth"

// Tops the smart wallet up with a token: from a wallet that the player connects, or through the ID provider.
Modal {
    id: root

    objectName: "TopUpTokenModal"
    tone: Theme.lilac
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "TopUpTokenModalView"
        property string titleTemplate: Texts.get("chain.topup_title")
        property string subtitleTemplate: Texts.get("chain.topup_subtitle")
        property Item titleText: root.titleLabel
        property Item subtitleText: subtitle
        property Item optionsSection: options
        property Item connectWalletSection: connect
        property Item oxtalAccountWalletView: account
        property Item destinationWalletView: destination
        property Item sourceWalletText: source
        property Item resourceInput: amount
        property Item sendButton: send
    }

    Paragraph { id: subtitle; objectName: "Subtitle"; horizontalAlignment: Text.AlignHCenter }

    ColumnLayout {
        id: options

        objectName: "Options"
        Layout.fillWidth: true
        spacing: Theme.gap

        Small { text: Texts.get("chain.topup_to"); color: Theme.mute }
        LinkedServiceRow { id: account; objectName: "OxtalAccount"; Layout.fillWidth: true }

        Button {
            objectName: "ConnectWalletOption"
            Layout.fillWidth: true
            iconSource: "icons/wallet"
            tone: Theme.sky
            text: Texts.get("chain.topup_connect")
            onClicked: view.call("SelectConnectWalletOption")
        }

        Small { Layout.alignment: Qt.AlignHCenter; text: Texts.get("chain.topup_or"); color: Theme.mute }

        Button {
            objectName: "ProviderOption"
            Layout.fillWidth: true
            iconSource: "icons/key"
            tone: Theme.honey
            text: Texts.get("chain.topup_provider")
            onClicked: view.call("ConnectFSLId")
        }
    }

    ColumnLayout {
        id: connect

        objectName: "ConnectWallet"
        Layout.fillWidth: true
        visible: false
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Small { text: Texts.get("chain.topup_from"); color: Theme.mute }
            Caption { id: source; objectName: "SourceWallet"; Layout.fillWidth: true; markup: false; minimumSize: 10 }
            TextButton { objectName: "OtherWallet"; text: Texts.get("chain.topup_other_wallet"); onClicked: view.call("ConnectWallet") }
        }

        Small { text: Texts.get("chain.topup_to"); color: Theme.mute }
        LinkedServiceRow { id: destination; objectName: "Destination"; Layout.fillWidth: true }

        ResourceInput { id: amount; objectName: "TopUpAmount" }

        RowLayout {
            spacing: Theme.gap

            TextButton { objectName: "BackToOptions"; text: Texts.get("chain.topup_back"); onClicked: view.call("OpenOptionsSelection") }
            TwoFaceButton { id: send; objectName: "Send"; Layout.fillWidth: true; iconSource: "icons/arrow_right"; text: Texts.get("chain.topup_send") }
        }
    }
}
