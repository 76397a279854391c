import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// What the player gives and what they get, with the rate of the latest quote.
Card {
    id: root

    padding: 10
    spacing: 6

    component SymbolPicker: TapArea {
        id: picker

        readonly property alias symbolIcon: icon
        readonly property alias chevron: chevron

        Layout.preferredWidth: 92
        Layout.preferredHeight: 52

        Plate { anchors.fill: parent; radius: 18; minorRadius: 8; color: Theme.white; outline: 2; outlineColor: Theme.edge; lip: 3 }
        Icon { id: icon; x: 10; y: 8; size: 34 }
        Icon { id: chevron; objectName: "Chevron"; x: 58; y: 16; size: 20; source: "icons/chevron_down_dark" }
    }

    component Side: Well {
        id: side

        property alias caption: caption.text
        default property alias content: row.data
        readonly property alias held: held

        padding: 8
        spacing: 4

        RowLayout {
            Small { id: caption; color: Theme.night; Layout.fillWidth: true }
            Caption { text: Texts.get("exchange.you_have"); color: Theme.mute }
            ResourceAmount { id: held; size: 20; opacityOnEmpty: 1 }
        }
        RowLayout { id: row; spacing: 8 }
    }

    Script {
        id: view

        type: "ExchangeInputView"
        property Item inputField: given
        property Item outputField: received
        property Item inputSymbolView: givenSymbol
        property Item outputSymbolView: receivedSymbol
        property Item inputHoldings: giveSide.held
        property Item outputHoldings: getSide.held
        property Item quoteRenderer: quote
        property Item swapButton: swap
        property Item swapButtonInactive: swapOff
        property Item inputChangeIndicator: givenSymbol.chevron
        property Item outputChangeIndicator: receivedSymbol.chevron
    }

    Side {
        id: giveSide

        caption: Texts.get("exchange.you_give")

        SymbolPicker {
            id: givenSymbol

            objectName: "GiveSymbol"
            onClicked: view.call("OpenSymbolSelection", true)

            Script { type: "ResourceSymbolView"; property Item image: givenSymbol.symbolIcon }
        }
        InputField {
            id: given

            objectName: "Give"
            placeholderText: "0"
            rightPadding: max.width + 14
            maximumLength: 16
            inputMethodHints: Qt.ImhFormattedNumbersOnly

            Button {
                id: max

                objectName: "Max"
                anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
                implicitHeight: 38
                tone: Theme.honey
                text: Texts.get("kit_max")
                onClicked: view.call("MaxOut")
            }
        }
    }

    RoundButton {
        objectName: "SwapDirection"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: -14
        Layout.bottomMargin: -14
        z: 2
        size: 40
        tone: Theme.sky
        iconSource: "icons/swap"
        onClicked: view.call("SwapDirection")
    }

    Side {
        id: getSide

        caption: Texts.get("exchange.you_get")

        SymbolPicker {
            id: receivedSymbol

            objectName: "GetSymbol"
            onClicked: view.call("OpenSymbolSelection", false)

            Script { type: "ResourceSymbolView"; property Item image: receivedSymbol.symbolIcon }
        }
        InputField {
            id: received

            objectName: "Get"
            placeholderText: "0"
            maximumLength: 16
            inputMethodHints: Qt.ImhFormattedNumbersOnly
        }
    }

    RowLayout {
        spacing: 10

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Item {
                Layout.fillWidth: true
                implicitHeight: 48

                ColumnLayout {
                    id: quote

                    objectName: "Quote"
                    width: parent.width
                    spacing: 0
                    visible: false

                    Script { type: "ExchangeQuoteRenderer"; property Item rate: rate; property Item impact: impact }

                    Body { id: rate; objectName: "Rate"; Layout.fillWidth: true }
                    RowLayout {
                        Caption { text: Texts.get("exchange.price_impact"); color: Theme.mute }
                        Caption { id: impact; objectName: "Impact"; color: Theme.night }
                    }
                }
            }
        }
        Item {
            Layout.preferredWidth: 190
            implicitHeight: 58

            Button { id: swap; objectName: "Swap"; anchors.fill: parent; text: Texts.get("exchange.swap"); onClicked: view.call("Swap") }
            Button { id: swapOff; objectName: "SwapDisabled"; anchors.fill: parent; muted: true; sound: "error"; text: swap.text }
        }
    }
}
