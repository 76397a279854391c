import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."

PageFrame {
    objectName: "ProficiencyPage"
    visible: false
    title: Texts.get("proficiency.title")

    Script { type: "PageView"; property string page: "PROFICIENCY" }
    Script { type: "ProficiencyInitializer"; property Item listView: list }

    FeatureBanner { building: "buildings/proficiency_3"; text: Texts.get("proficiency.intro") }

    ScrollList {
        id: list
        objectName: "Proficiencies"
        Layout.fillHeight: true

        Script { type: "ProficiencyListView"; property Item listRoot: list.rows }
    }
}
