import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../chain"
import "../economy"

GamePage {
    objectName: "TransferPage"
    page: "TRANSFER"
    title: Texts.get("page_transfer")
    tone: Theme.sky

    EconomyTabs { current: "TRANSFER" }

    TabBar {
        id: tabs

        Script { id: tabsView; type: "TabsView"; property Item firstTab: firstHighlight; property Item secondTab: secondHighlight }

        Tab {
            objectName: "WalletToGameTab"
            text: Texts.get("chain.tab_wallet_to_game")
            checked: firstHighlight.visible
            onClicked: page.call("ShowWalletToGameTab")

            Item { id: firstHighlight }
        }

        Tab {
            objectName: "GameToWalletTab"
            text: Texts.get("chain.tab_game_to_wallet")
            checked: secondHighlight.visible
            onClicked: page.call("ShowGameToWalletTab")

            Item { id: secondHighlight; visible: false }
        }
    }

    Script { id: page; type: "TransferPageView"; property Item tabsView: tabs; property Item walletToGame: walletToGame; property Item gameToWallet: gameToWallet }

    TransferForm { id: walletToGame; objectName: "WalletToGame"; Layout.fillWidth: true; history: historyList }
    TransferForm { id: gameToWallet; objectName: "GameToWallet"; Layout.fillWidth: true; toChain: true; history: historyList; visible: false }

    RowLayout {
        spacing: Theme.gap

        CopyText {
            objectName: "WalletAddress"
            Layout.fillWidth: true
            caption: Texts.get("chain.your_wallet")

            Script { type: "WalletAddressView" }
        }

        Button {
            objectName: "WatchTokens"
            implicitHeight: 48
            tone: Theme.sky
            iconSource: "icons/token"
            text: Texts.get("chain.watch_tokens")

            Script { type: "WatchTokensView" }
        }
    }

    Section { text: Texts.get("chain.history") }

    ScrollList {
        id: historyList

        objectName: "History"
        Layout.fillHeight: true
        maximumHeight: 300

        Script { type: "TransferListView"; property Item rows: historyList.rows; property string rowTemplate: "chain/TransferRow" }
        Script { type: "TransferListInitializer"; property Item transferList: historyList }

        EmptyNote { visible: historyList.rows.children.length === 1; text: Texts.get("chain.history_empty") }
    }
}
