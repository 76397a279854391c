import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../progression"
import "../progression/research"
import "../world/upgrade"
import "../engagement"

GamePage {
    objectName: "ResearchPage"
    page: "RESEARCH"
    title: Texts.get("page_research")
    tone: Theme.teal

    Script { type: "ResearchInitializer" }
    Script { type: "StaticBuildingTypeProviderView"; property string buildingType: "RESEARCH_CENTER" }
    Script { type: "BuildingPageView" }

    FeatureBanner {
        building: "buildings/research_center_3"
        text: Texts.get(progress.visible ? "research.running" : finished.visible ? "research.finished" : "research.idle")

        Script { type: "ResearchProgressView"; property Item progressWithDuration: progress }

        Bar {
            id: progress
            objectName: "Progress"
            visible: false
            implicitHeight: 28
            dark: true
            color: Theme.ink
            tone: Theme.sky

            Script {
                type: "ProgressWithLabelView"
                property Item bar: progress
                property Item durationText: progress.label
                property real animationDuration: 0.01
            }
        }
        FinishedResearchButton { id: finished; size: 52 }

        BuildingUpgradeButton {
            id: upgradeCentre

            // From the right, as the banner's words stand above it.
            TutorialPointer { parent: upgradeCentre; x: upgradeCentre.width - 8; y: upgradeCentre.height / 2; direction: "left"; states: ["OPEN_UPGRADE_RESEARCH_MODAL"] }
        }
    }

    ScrollList {
        Layout.fillHeight: true

        ResearchLayout {
            objectName: "AllResearches"

            ResearchCard { symbol: "EARTH" }
            ResearchCard { symbol: "MUD" }
            ResearchCard { symbol: "CLAY" }
            ResearchCard { symbol: "SAND" }
            ResearchCard { symbol: "WATER" }
            ResearchCard { symbol: "COPPER" }
            ResearchCard { symbol: "SEAWATER" }
            ResearchCard { symbol: "CERAMICS" }
            ResearchCard { symbol: "FIRE" }
            ResearchCard { symbol: "HEAT" }
            ResearchCard { symbol: "STONE" }
            ResearchCard { symbol: "GLASS" }
            ResearchCard { symbol: "ALGAE" }
            ResearchCard { symbol: "OXYGEN" }
            ResearchCard { symbol: "CEMENT" }
            ResearchCard { symbol: "LAVA" }
            ResearchCard { symbol: "STEEL" }
            ResearchCard { symbol: "STEAM" }
            ResearchCard { symbol: "SCREWS" }
            ResearchCard { symbol: "GAS" }
            ResearchCard { symbol: "FUEL" }
            ResearchCard { symbol: "OIL" }
        }
    }
}
