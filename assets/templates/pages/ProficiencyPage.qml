import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../progression"

GamePage {
    objectName: "ProficiencyPage"
    page: "PROFICIENCY"
    title: Texts.get("page_proficiency")
    tone: Theme.lilac

    Script { type: "ProficiencyInitializer"; property Item listView: list }

    FeatureBanner { building: "buildings/proficiency_3"; text: Texts.get("proficiency.intro") }

    ScrollList {
        id: list
        objectName: "Proficiencies"
        Layout.fillHeight: true

        Script { type: "ProficiencyListView"; property Item listRoot: list.rows }
    }
}
