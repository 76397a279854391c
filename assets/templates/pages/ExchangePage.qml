import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "ExchangePage"
    page: "EXCHANGE"
    title: Texts.get("page_exchange")
    tone: Theme.coral
}
