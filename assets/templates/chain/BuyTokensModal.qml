import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Buys a resource with a token of the smart wallet. The Vorrel variant fixes its own caption and look.
Modal {
    id: root

    objectName: "BuyTokensModal"
    property bool byThePiece: false
    property alias buyCaption: buy.text

    tone: Theme.berry
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "BuyTokensModalView"
        property string titleTemplate: Texts.get("chain.buy_title")
        property string subtitleTemplate: Texts.get("chain.buy_subtitle")
        property string learnMoreTemplate: Texts.get("chain.buy_learn_more")
        property string disclaimerTemplate: Texts.get("chain.buy_disclaimer")
        property string buttonTemplate: Texts.get("chain.buy_button")
        property Item titleText: root.titleLabel
        property Item subtitleText: root.byThePiece ? null : subtitle
        property Item learnMoreText: learnMore
        property Item disclaimerText: disclaimer
        property var buttonTexts: [buy.label]
        property Item conversionTokenRenderer: rate
        property Item inputView: pay
        property Item outputView: get
        property Item buyButtonEnabled: buy
        property Item buyButtonDisabled: greyed
    }

    Paragraph { id: subtitle; objectName: "Subtitle"; visible: !root.byThePiece; horizontalAlignment: Text.AlignHCenter }

    Well {
        id: rate

        objectName: "Rate"
        Layout.alignment: Qt.AlignHCenter
        padding: 6

        Script { type: "ConversionTokenRenderer"; property Item inputResource: one; property Item outputResource: factor }

        RowLayout {
            spacing: Theme.gap

            Small { text: Texts.get("chain.buy_rate"); color: Theme.mute; Layout.leftMargin: 8 }
            ResourceAmount { id: one; objectName: "RateInput"; size: 28; opacityOnEmpty: 1 }
            Body { text: "=" }
            ResourceAmount { id: factor; objectName: "RateOutput"; size: 28; opacityOnEmpty: 1; Layout.rightMargin: 8 }
        }
    }

    Small { text: Texts.get("chain.buy_pay"); color: Theme.mute }
    ResourceInput { id: pay; objectName: "Pay" }

    Small { text: Texts.get("chain.buy_get"); color: Theme.mute }
    ResourceInput { id: get; objectName: "Get"; showMaxButton: false; enabled: !root.byThePiece }

    Small { id: learnMore; objectName: "LearnMore"; Layout.fillWidth: true; wrap: true; color: Theme.night }
    Caption { id: disclaimer; objectName: "Disclaimer"; Layout.fillWidth: true; wrap: true; color: Theme.mute }

    footer: RowLayout {
        spacing: Theme.gap

        Button {
            objectName: "TopUp"
            tone: Theme.sky
            iconSource: "icons/plus"
            text: Texts.get("chain.buy_top_up")
            onClicked: view.call("TopUpSmartWalletToken")
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 56

            Button { id: buy; objectName: "Buy"; anchors.fill: parent; visible: false; onClicked: view.call("Buy") }
            Button { id: greyed; objectName: "BuyDisabled"; anchors.fill: parent; muted: true; sound: "error"; text: buy.label.text }
        }
    }
}
