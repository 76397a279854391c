import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "WorkshopPage"
    page: "WORKSHOP"
    title: Texts.get("page_workshop")
    tone: Theme.wood
}
