import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// A token paid out on the chain, among the rewards. A tap tells where to learn about it.
TapArea {
    id: root

    objectName: "TokenItem"
    implicitWidth: 64
    implicitHeight: 64

    Script {
        type: "OnChainTokenRenderer"
        property string tooltipTextTemplate: Texts.get("chain.token_tooltip")
        property Item resourceRenderer: amount
        property Item tooltipElement: root
    }

    Script { type: "TooltipElement" }
    Script { type: "RewardItemHighlightView"; property Item highlight: highlight; property Item notHighlighted: plain }

    Plate { id: plain; anchors.fill: parent; radius: 18; color: Theme.oat }
    RewardHighlight { id: highlight; radius: 18 }

    ResourceAmount { id: amount; anchors.centerIn: parent; size: 46; opacityOnEmpty: 1 }

    Icon { x: root.width - 24; y: 2; size: 22; source: "icons/link" }
}
