import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."

PageFrame {
    objectName: "WorkshopPage"
    visible: false
    title: Texts.get("workshop.title")
    tone: Theme.teal

    Script { type: "PageView"; property string page: "WORKSHOP" }
    Script { type: "WorkshopInitializer"; property Item workshopListView: list }

    FeatureBanner {
        building: "buildings/workshop_3"
        text: Texts.get("workshop.intro")

        SkillPoints { textColor: Theme.white }
    }

    ScrollList {
        id: list
        objectName: "Skills"
        Layout.fillHeight: true

        Script { type: "WorkshopListView"; property Item listRoot: list.rows }

        EmptyNote { visible: list.rows.children.length === 1; Layout.topMargin: 80; text: Texts.get("workshop.empty") }
    }
}
