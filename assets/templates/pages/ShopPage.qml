import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "ShopPage"
    page: "SHOP"
    hasTab: true
    title: Texts.get("page_shop")
    tone: Theme.berry
}
