import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One transfer of the history: which way it went, what moved, and whether it is on the chain yet.
TapArea {
    id: root

    objectName: "TransferRow"
    Layout.fillWidth: true
    implicitHeight: 56

    Script {
        id: row

        type: "TransferView"
        property Item directionIn: directionIn
        property Item directionOut: directionOut
        property Item loading: loading
        property Item ready: ready
        property Item image: card
        property Item resource: amount
    }

    Script { type: "Link" }

    Script {
        id: link

        type: "BlockChainLinkView"
        property Item viewTransactionOverlay: overlay
    }

    HoverHandler { onHoveredChanged: link.call(hovered ? "OnPointerEnter" : "OnPointerExit") }

    Card {
        id: card

        anchors.fill: parent
        padding: 8
        tone: Theme.cream

        RowLayout {
            spacing: Theme.gap

            Item {
                implicitWidth: 38
                implicitHeight: 38

                Icon { id: directionIn; objectName: "In"; anchors.centerIn: parent; size: 38; source: "icons/deposit" }
                Icon { id: directionOut; objectName: "Out"; anchors.centerIn: parent; size: 38; source: "icons/withdraw" }
            }

            Body {
                Layout.fillWidth: true
                text: directionIn.visible ? Texts.get("chain.history_in") : Texts.get("chain.history_out")
            }

            ResourceCost { id: amount; objectName: "Amount"; size: 30; followsAccount: false }

            Item {
                implicitWidth: 32
                implicitHeight: 32

                Spinner { id: loading; objectName: "Pending"; anchors.fill: parent }
                Icon { id: ready; objectName: "Done"; anchors.centerIn: parent; size: 30; source: "icons/success" }
            }
        }
    }

    Pill {
        id: overlay

        objectName: "ViewTransaction"
        visible: false
        anchors { right: parent.right; rightMargin: 56; verticalCenter: parent.verticalCenter }
        text: Texts.get("chain.view_transaction")
    }
}
