import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../progression"
import "../progression/workshop"
import "../world/upgrade"

GamePage {
    objectName: "WorkshopPage"
    page: "WORKSHOP"
    title: Texts.get("page_workshop")
    tone: Theme.wood

    Script { type: "WorkshopInitializer"; property Item workshopListView: list }
    Script { type: "StaticBuildingTypeProviderView"; property string buildingType: "WORKSHOP" }
    Script { type: "BuildingPageView" }

    FeatureBanner {
        building: "buildings/workshop_3"
        text: Texts.get("workshop.intro")

        SkillPoints { textColor: Theme.white }
        BuildingUpgradeButton {}
    }

    ScrollList {
        id: list
        objectName: "Skills"
        Layout.fillHeight: true

        Script { type: "WorkshopListView"; property Item listRoot: list.rows }

        EmptyNote { visible: list.rows.children.length === 1; Layout.topMargin: 80; text: Texts.get("workshop.empty") }
    }
}
