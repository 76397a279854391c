import QtQuick
import Halvora.Engine
import Halvora.Kit

// The player's coins. A tap tells what they are for.
TapArea {
    id: root

    objectName: "ZibCoinDisplay"
    width: 128
    height: 48

    Script { type: "ResourceSpawnerTarget" }
    Script { id: tooltip; type: "TooltipElement" }

    Script {
        type: "ZibCoinDisplayView"
        property Item amount: amount
        property Item tooltip: root
        property string templateString: "{0}"
        property string lockedTooltipTemplateString: Texts.get("economy.coin_tooltip_locked")
        property string unlockedTooltipTemplateString: Texts.get("economy.coin_tooltip")
    }

    Plate { x: 14; y: 9; width: root.width - x; height: 32; round: true; color: Theme.oat; topColor: Theme.cream; outline: 2; shadow: 3 }
    Icon { id: coin; y: 3; size: 44; source: "icons/coin" }
    Body { id: amount; objectName: "Amount"; x: 44; y: 9; width: root.width - x - 10; height: 32; horizontalAlignment: Text.AlignHCenter }

    NumberAnimation { objectName: "Flash"; target: coin; property: "scale"; from: 1.3; to: 1; duration: Theme.openTime }
}
