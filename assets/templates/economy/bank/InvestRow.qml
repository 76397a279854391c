import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// A resource that can still be invested: how much of it, the coins that it pairs with, and the button.
Card {
    id: row

    padding: 8
    spacing: 6

    Script {
        id: view

        type: "NonInvestedResourceRow"
        property Item amountInput: amount
        property Item coinView: coins
        property Item requiredCoinText: needed
        property Item calculatingIndicator: calculating
        property Item investButton: invest
        property Item opacityGroup: row
        property Item inputBlocker: blocker
        property Item calculatedLabel: calculated
    }

    ResourceInput { id: amount; objectName: "Amount" }

    RowLayout {
        spacing: 6

        Caption { text: Texts.get("bank.you_have"); color: Theme.mute }
        ResourceCost { id: coins; objectName: "Coins"; size: 22; followsAccount: false }
        Item { Layout.fillWidth: true }
        Caption { id: calculated; text: Texts.get("bank.coins_needed"); color: Theme.mute; visible: false }
        Spinner { id: calculating; objectName: "Calculating"; size: 24; visible: false }
        Body { id: needed; objectName: "CoinsNeeded" }
        Icon { size: 22; source: "icons/coin"; visible: needed.visible }
        TwoFaceButton { id: invest; objectName: "Invest"; Layout.preferredWidth: 116; implicitHeight: 46; text: Texts.get("bank.invest"); tone: Theme.honey }
    }

    MouseArea { id: blocker; parent: row; anchors.fill: parent; visible: false; onWheel: wheel => wheel.accepted = false }
    Connections { target: invest.enabledFace; function onClicked() { view.call("MintLiquidityPosition") } }
}
