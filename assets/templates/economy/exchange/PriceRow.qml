import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One price of the exchange, with the server's hint.
Card {
    padding: 6

    Script {
        type: "ExchangePriceView"
        property Item icon: icon
        property Item symbol: symbol
        property Item recommendation: hint
        property Item amount: amount
        property color buyColor: Theme.mix(Theme.leaf, Theme.ink, 0.25)
        property color sollColor: Theme.coral
        property color holdColor: Theme.mute
    }

    RowLayout {
        spacing: 8

        Icon { id: icon; size: 34 }
        Body { id: symbol; objectName: "Symbol"; Layout.fillWidth: true }
        Small { id: hint; objectName: "Hint"; Layout.preferredWidth: 120; horizontalAlignment: Text.AlignHCenter }
        Icon { size: 22; source: "icons/coin" }
        Body { id: amount; objectName: "Price"; Layout.preferredWidth: 64; horizontalAlignment: Text.AlignRight }
    }
}
