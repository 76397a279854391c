import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

ProducerModal {
    id: root

    component Stat: ModalStat { alignsValues: true; changeWidth: 84 }

    onDismissed: view.call("DestroyModal")

    Script {
        id: view

        type: "MineUpgradeModalView"
        property Item mineNameText: root.titleLabel
        property Item levelText: root.level
        property Item buildingImage: scene.image
        property Item outputResourceView: product
        property Item productionRenderer: production
        property Item outputRenderer: output
        property Item durationRenderer: duration
        property Item boosterEffect: sparkles
        property Item upgradeButton: upgrade
        property string productionBoostedTooltipText: Texts.get("mine_upgrade_modal_speed_tooltip")
    }

    BuildingScene {
        id: scene

        BoostSparkles { id: sparkles }
    }

    Well {
        padding: 7

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: 16

            Icon { size: 36; source: "icons/hammer" }
            Icon { size: 30; source: "icons/arrow_right_dark" }
            ResourceCost { id: product; size: 36; followsAccount: false }
        }
    }

    Stat { id: production; objectName: "Production"; iconSource: "icons/speed"; name: Texts.get("stat_production") }
    Stat { id: output; objectName: "Output"; iconSource: "icons/withdraw"; name: Texts.get("stat_output") }
    Stat { id: duration; objectName: "Duration"; lowerIsBetter: true; iconSource: "icons/clock"; name: Texts.get("stat_duration") }

    footer: UpgradeButton { id: upgrade; tradeSource: "MineUpgrade"; onClicked: view.call("UpgradeMine") }
}
