import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "ResearchPage"
    page: "RESEARCH"
    title: Texts.get("page_research")
    tone: Theme.teal
}
