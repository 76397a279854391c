import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../economy"
import "../economy/exchange"

GamePage {
    objectName: "ExchangePage"
    page: "EXCHANGE"
    title: Texts.get("page_exchange")
    tone: Theme.coral

    Script { type: "ExchangeInitializer" }
    Script { id: page; type: "ExchangeView"; property Item pendingTradesList: pendingRows; property Item pendingTradesContainer: pendingBox }

    EconomyTabs { current: "EXCHANGE" }

    SwapForm {}

    ScrollList {
        objectName: "ExchangeLists"
        Layout.fillHeight: true

        Pill {
            id: worth

            objectName: "NetWorth"
            Layout.alignment: Qt.AlignHCenter
            tone: Theme.honey
            pale: true
            iconSource: "icons/coin"

            Script { type: "NetWorthView"; property Item text: worth.label }
        }

        ColumnLayout {
            id: pendingBox

            objectName: "PendingTrades"
            spacing: 6

            Section { text: Texts.get("exchange.pending") }
            ColumnLayout {
                id: pendingRows

                spacing: 6

                Script { type: "TradesListView"; property bool displayOnlyPending: true }
            }
        }

        RowLayout {
            Section { text: Texts.get("exchange.prices"); Layout.fillWidth: true }
            IconButton { objectName: "RefreshPrices"; iconSource: "icons/refresh_dark"; onClicked: page.call("RefreshPrices") }
        }
        ColumnLayout {
            objectName: "Prices"
            spacing: 6

            Script { type: "ExchangeListView" }
        }

        Section { text: Texts.get("exchange.history") }
        ColumnLayout {
            objectName: "History"
            spacing: 6

            Script { type: "TradesListView" }
        }
    }
}
