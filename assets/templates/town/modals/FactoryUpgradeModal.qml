import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../../engagement"

ProducerModal {
    id: root

    component Stat: ModalStat { alignsValues: true; changeWidth: 84 }
    component Input: Stat { objectName: "Input"; lowerIsBetter: true; iconSource: "icons/deposit"; name: Texts.get("stat_input") }
    component Part: ResourceAmount { size: 36; opacityOnEmpty: 1; roundToCeiling: true }
    component Plus: Heading { color: Theme.mute; text: "+" }

    onDismissed: view.call("DestroyModal")

    Script {
        id: view

        type: "FactoryUpgradeModalView"
        property Item modalRenderer: root
        property Item upgradeButton: upgrade
        property Item areaBoostedEffect: workers
        property Item landPlotBoostedEffect: sparkles
        property color workshopSpeedBonusColor: Theme.honey
        property color workersSpeedBonusColor: Theme.honey
        property color landPlotBoosterSpeedBonusColor: Theme.mix(Theme.berry, Theme.white, 0.4)
        property color masteryYieldBonusColor: Theme.sky
    }

    Script {
        type: "FactoryModalRenderer"
        property Item factoryNameText: root.titleLabel
        property Item levelText: root.level
        property Item factoryImage: scene.image
        property var inputResourceRenderer: [first, second, third]
        property Item outputResourceRenderer: product
        property var inputRenderers: [firstInput, secondInput, thirdInput]
        property Item productionRenderer: production
        property Item experienceRenderer: experience
        property Item outputRenderer: output
        property Item durationRenderer: duration
        property Item batteryUsageRenderer: power
        property Item yieldRenderer: yieldRow
    }

    BuildingScene {
        id: scene

        Item {
            id: workers

            objectName: "Workers"
            visible: false

            Sprite { x: 82; y: 102; source: "zibs/coral_wave" }
            Sprite { x: 292; y: 104; source: "zibs/sky_hammer_1"; mirror: true }
        }

        BoostSparkles { id: sparkles }
    }

    Well {
        padding: 7

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: 9

            Part { id: first }
            Plus { visible: second.visible }
            Part { id: second }
            Plus { visible: third.visible }
            Part { id: third }
            Icon { Layout.leftMargin: 8; Layout.rightMargin: 8; size: 30; source: "icons/arrow_right_dark" }
            Part { id: product }
        }
    }

    Stat { id: production; objectName: "Production"; iconSource: "icons/speed"; name: Texts.get("stat_production") }
    Stat { id: experience; objectName: "Experience"; iconSource: "icons/xp"; name: Texts.get("stat_experience") }
    Input { id: firstInput }
    Input { id: secondInput }
    Input { id: thirdInput }
    Stat { id: output; objectName: "Output"; iconSource: "icons/withdraw"; name: Texts.get("stat_output") }
    Stat { id: duration; objectName: "Duration"; lowerIsBetter: true; iconSource: "icons/clock"; name: Texts.get("stat_duration") }
    Stat { id: power; objectName: "PowerUse"; lowerIsBetter: true; iconSource: "icons/bolt"; name: Texts.get("stat_power") }
    Stat { id: yieldRow; objectName: "Yield"; iconSource: "icons/yield"; name: Texts.get("stat_yield") }

    footer: UpgradeButton {
        id: upgrade
        tradeSource: "FactoryUpgrade"

        onClicked: view.call("Upgrade")
    }
    TutorialPointer { parent: upgrade.upgradeFace; x: upgrade.upgradeFace.width - 8; y: upgrade.upgradeFace.height / 2; direction: "left"; states: ["UPGRADE_FACTORY"] }

    // From below: above the close button lie the top bars.
    TutorialPointer { parent: root.closeButton; x: root.closeButton.width / 2; y: root.closeButton.height - 6; direction: "up"; states: ["CLOSE_FACTORY_MODAL"] }
}
