import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The three pages of the exchange building. A feature that the server has switched off keeps a grey tab.
TabBar {
    id: root

    // The name of the Page that is shown.
    required property string current

    component PageTab: Tab {
        id: tab

        required property string page

        // Each page has a bar of its own, which a tap leaves: a tap that raised its tab would still show raised
        // when the page comes back.
        checkable: false
        checked: root.current === page
        onClicked: view.call("SwitchPage")

        Script { id: view; type: "PageSwitchView"; property string page: tab.page }
    }

    component OffTab: Tab {
        checkable: false
        enabled: false
        visible: false
    }

    Script {
        type: "ExchangeTabView"
        property Item exchange: exchange
        property Item exchangeDisabled: exchangeOff
        property Item transfer: transfer
        property Item transferDisabled: transferOff
        property Item pool: pool
        property Item poolDisabled: poolOff
    }

    PageTab { id: exchange; objectName: "ExchangeTab"; page: "EXCHANGE"; text: Texts.get("economy.tab_exchange"); tone: Theme.coral }
    OffTab { id: exchangeOff; objectName: "ExchangeTabOff"; text: exchange.text }
    PageTab { id: transfer; objectName: "TransferTab"; page: "TRANSFER"; text: Texts.get("economy.tab_transfer"); tone: Theme.sky }
    OffTab { id: transferOff; objectName: "TransferTabOff"; text: transfer.text }
    PageTab { id: pool; objectName: "BankTab"; page: "BANK"; text: Texts.get("economy.tab_bank"); tone: Theme.sky }
    OffTab { id: poolOff; objectName: "BankTabOff"; text: pool.text }
}
