import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import ".."

Card {
    padding: 10
    tone: max.visible ? Theme.honey : "transparent"

    Script {
        type: "WorkshopSkillView"
        property Item factoryImage: factory
        property Item nameRenderer: name
        property Item stars: stars
        property Item discountRenderer: learned
        property Item bonusText: bonus
        property Item upgradeBadge: badge
    }
    Script { id: upgrade; type: "WorkshopSkillUpgradeView"; property Item priceButton: price; property Item maxLevelText: max }

    RowLayout {
        spacing: 12

        Plate {
            implicitWidth: 104
            implicitHeight: 92
            radius: 20
            color: Theme.grass
            topColor: Theme.pale(Theme.sky)

            Sprite { id: factory; x: 2; y: -8; width: 100; height: 106 }
        }
        ColumnLayout {
            spacing: 3

            ResourceName { id: name; Layout.fillWidth: true; size: 28 }
            StarRow { id: stars; count: 3; size: 28 }
            RowLayout {
                Small { text: Texts.get("workshop.speed"); color: Theme.mute }
                Small { id: bonus; visible: !learned.visible; color: Theme.mute }
                Pill {
                    id: learned
                    objectName: "Bonus"
                    implicitHeight: 24
                    tone: Theme.berry

                    Script { type: "DiscountRenderer"; property Item discountLabel: learned.label; property string prefix: "+" }
                }
            }
        }
        PriceButton {
            id: price
            objectName: "Upgrade"
            implicitWidth: 124
            implicitHeight: 58
            tone: badge.visible ? Theme.leaf : Theme.sky
            costIcon: "icons/skill_point"
            onClicked: upgrade.call("HandleUpgradeClicked")

            Icon { id: badge; objectName: "Badge"; parent: price; x: price.width - 24; y: -12; size: 32; source: "icons/up" }
        }
        MaxLevel { id: max; visible: false; Layout.rightMargin: 14 }
    }
}
