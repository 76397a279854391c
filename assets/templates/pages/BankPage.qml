import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "BankPage"
    page: "BANK"
    title: Texts.get("page_bank")
    tone: Theme.sky
}
