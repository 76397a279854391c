import QtQuick
import Halvora.Kit
import Halvora.Widgets

GamePage {
    objectName: "VaultPage"
    page: "VAULT"
    title: Texts.get("page_vault")
    tone: Theme.lilac
}
