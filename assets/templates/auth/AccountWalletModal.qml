import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

Modal {
    objectName: "AccountWalletModal"
    title: Texts.get("wallets.title")
    onDismissed: view.call("Close")

    Script {
        id: view
        type: "AccountWalletView"
        property Item smartAccountAddress: smartWallet.label
        property Item noWallets: nothing
        property Item connectedServicesParent: services.rows
    }

    Section { text: Texts.get("wallets.smart_wallet") }
    CopyText { id: smartWallet; objectName: "SmartWallet" }
    Section { text: Texts.get("wallets.linked") }
    EmptyNote { id: nothing; objectName: "NoWallets"; visible: false; text: Texts.get("wallets.none") }
    ScrollList { id: services; objectName: "Services"; visible: !nothing.visible }

    footer: Button { objectName: "Connect"; text: Texts.get("wallets.connect"); iconSource: "icons/plus"; Layout.preferredWidth: 320; onClicked: view.call("OnConnectWalletClick") }
}
