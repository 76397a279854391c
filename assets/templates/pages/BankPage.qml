import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../economy"

GamePage {
    objectName: "BankPage"
    page: "BANK"
    title: Texts.get("page_bank")
    tone: Theme.sky

    Script { id: bank; type: "BankView"; property Item nonInvested: investable; property Item invested: positions }

    EconomyTabs { current: "BANK" }

    ScrollList {
        objectName: "BankLists"
        Layout.fillHeight: true

        ColumnLayout {
            id: positions

            objectName: "Positions"
            spacing: 6

            Script { type: "InvestedResourcesListView"; property Item rows: positionRows }

            RowLayout {
                Section { text: Texts.get("bank.positions"); Layout.fillWidth: true }
                IconButton { objectName: "Refresh"; iconSource: "icons/refresh_dark"; onClicked: bank.call("Refresh") }
            }
            ColumnLayout { id: positionRows; spacing: 6 }
        }

        ColumnLayout {
            id: investable

            objectName: "Investable"
            spacing: 6

            Script { type: "NonInvestedResourcesListView"; property Item rows: investRows }

            Section { text: Texts.get("bank.invest_title") }
            Paragraph { text: Texts.get("bank.intro"); color: Theme.night }
            ColumnLayout { id: investRows; spacing: 6 }
        }
    }
}
