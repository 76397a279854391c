import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "TransferPage"
    page: "TRANSFER"
    title: Texts.get("page_transfer")
    tone: Theme.sky
}
