import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../economy/exchange"

// The foot of a factory's or a mine's modal.
Item {
    id: root

    // The name of the TradeSource with which a missing resource is bought.
    property alias tradeSource: trade.tradeSource
    // The button that upgrades, while the player can pay.
    readonly property alias upgradeFace: affordable

    signal clicked

    Layout.fillWidth: true
    implicitHeight: 66 + (trade.visible ? trade.height + Theme.gap : 0)

    component Face: CostButton {
        id: face

        anchors.centerIn: parent
        width: Math.max(implicitWidth, 300)
        text: Texts.get("town_upgrade")

        Script {
            type: "ResourceRenderer"
            property Item image: face.costImage
            property Item amountText: face.costLabel
            property real opacityOnEmpty: 1
            property bool roundToCeiling: true
        }

        Script { type: "ResourceView" }
    }

    Script {
        type: "ProducerUpgradeView"
        property Item upgradeButton: faces
        property Item activeCostView: affordable
        property Item disabledCostView: lacking
        property Item maxLevelReached: crowned
        property Item missingResourceTrade: trade
    }

    MissingResourceTrade { id: trade; objectName: "MissingResourceTrade"; width: root.width; visible: false }

    Item {
        id: faces

        y: root.height - 66
        width: root.width
        height: 66

        Face { id: affordable; objectName: "Upgrade"; sound: "upgrade"; onClicked: root.clicked() }

        Face {
            id: lacking

            objectName: "UpgradeDisabled"
            muted: true
            sound: "error"
            costLabel.color: Theme.mix(Theme.coral, Theme.white, 0.25)

            Script { type: "TriggerTextHintView"; property string message: Texts.get("area_view_not_enough_resources") }
        }
    }

    Pill {
        id: crowned

        objectName: "MaxLevelReached"
        anchors.centerIn: faces
        implicitHeight: 42
        tone: Theme.honey
        pale: true
        iconSource: "icons/crown"
        text: Texts.get("town_max_level")
    }
}
