import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Under an upgrade that costs more than the player holds: buys the rest for coins with one tap.
Plate {
    id: root

    // The name of the TradeSource that the trade reports.
    property string tradeSource: "Exchange"

    Layout.fillWidth: true
    implicitHeight: 58
    radius: 22
    minorRadius: 10
    color: Theme.pale(Theme.honey)
    outline: 2
    outlineColor: Theme.honey
    transformOrigin: Item.Center

    Script {
        id: view

        type: "MissingResourceTradeView"
        property string tradeSource: root.tradeSource
        property Item inputResourceText: price
        property Item outputResourceText: missing
        property Item tradeButton: buy
        property Item pendingIndicator: pending
        property Item completedIndicator: done
        property Item failedIndicator: failed
        property Item loadingInputIndicator: loading
        property Item animator: root
    }

    ParallelAnimation {
        objectName: "TradeUpgradeModalShow"

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.openTime }
        NumberAnimation { target: root; property: "scale"; from: 0.9; to: 1; duration: Theme.openTime; easing.type: Easing.OutBack }
    }

    SequentialAnimation {
        objectName: "TradeUpgradeModalSuccess"

        NumberAnimation { target: root; property: "scale"; to: 1.08; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 240; easing.type: Easing.OutBack }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.closeTime }
        ScriptAction { script: { root.opacity = 1; view.call("OnSuccessAnimationEnd") } }
    }

    RowLayout {
        x: 12
        width: root.width - 18
        height: root.height
        spacing: 8

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Caption { text: Texts.get("exchange.missing_title"); color: Theme.night }
            RowLayout {
                spacing: 6

                Body { id: missing; objectName: "Missing" }
                Icon { size: 18; source: "icons/arrow_left_dark" }
                Body { id: price; objectName: "Price" }
                Spinner { id: loading; size: 24 }
            }
        }

        Item {
            Layout.preferredWidth: 112
            Layout.preferredHeight: 46

            TwoFaceButton { id: buy; objectName: "BuyMissing"; anchors.fill: parent; text: Texts.get("exchange.missing_buy"); tone: Theme.honey }
            Spinner { id: pending; objectName: "Pending"; anchors.centerIn: parent; size: 34 }
            Icon { id: done; objectName: "Completed"; anchors.centerIn: parent; size: 34; source: "icons/success" }
            Icon { id: failed; objectName: "Failed"; anchors.centerIn: parent; size: 34; source: "icons/error" }
        }
    }
}
