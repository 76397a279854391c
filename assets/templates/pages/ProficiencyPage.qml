import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "ProficiencyPage"
    page: "PROFICIENCY"
    title: Texts.get("page_proficiency")
    tone: Theme.berry
}
