import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One position in the bank: both sides, and what can be done with it.
Card {
    id: row

    objectName: "Position"
    padding: 8
    spacing: 4

    Script {
        id: view

        type: "InvestedResourceRow"
        property Item resourceOutput: resource
        property Item coinOutput: coin
        property Item burnButton: burn
        property Item burnIndicator: burning
        property Item opacityGroup: row
        property Item inputBlocker: blocker
    }

    InvestmentSide { id: resource; objectName: "Resource" }
    InvestmentSide { id: coin; objectName: "Coin" }

    RowLayout {
        spacing: 8

        Button { objectName: "CollectFees"; Layout.fillWidth: true; implicitHeight: 44; enabled: resource.hasFees || coin.hasFees; tone: Theme.honey; iconSource: "icons/coin"; text: Texts.get("bank.collect_fees"); sound: "collect"; onClicked: view.call("CollectFees") }
        Item {
            Layout.preferredWidth: 150
            implicitHeight: 44

            Button { id: burn; objectName: "Burn"; anchors.fill: parent; tone: Theme.coral; text: Texts.get("bank.withdraw"); onClicked: view.call("BurnPosition") }
            Spinner { id: burning; objectName: "Burning"; anchors.centerIn: parent; size: 34 }
        }
    }

    MouseArea { id: blocker; parent: row; anchors.fill: parent; visible: false }
}
