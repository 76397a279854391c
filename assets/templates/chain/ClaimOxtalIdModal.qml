import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Buying with tokens needs a smart wallet: link a wallet, or log in with one that is linked already.
Modal {
    id: root

    objectName: "ClaimOxtalIdModal"
    title: Texts.get("chain.claim_title")
    tone: Theme.lilac
    onDismissed: view.call("Close")

    Script { id: view; type: "ClaimOxtalIdModalView" }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 96; source: "icons/shield" }
    Paragraph { horizontalAlignment: Text.AlignHCenter; text: Texts.get("chain.claim_body") }

    Button { objectName: "LinkWallet"; Layout.fillWidth: true; iconSource: "icons/wallet"; text: Texts.get("chain.claim_link"); onClicked: view.call("ClaimOxtalId") }
    Button { objectName: "LoginTarvo"; Layout.fillWidth: true; tone: Theme.sky; iconSource: "icons/provider_shield"; text: Texts.get("chain.claim_tarvo"); onClicked: view.call("LoginTarvo") }
}
