import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "QuestsPage"
    page: "QUESTS"
    hasTab: true
    title: Texts.get("page_quests")
    tone: Theme.lilac
}
