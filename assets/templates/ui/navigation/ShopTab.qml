import QtQuick
import Halvora.Engine
import Halvora.Kit

NavigationTab {
    objectName: "ShopButton"
    iconSource: "icons/shop"
    text: Texts.get("page_shop")
    onClicked: view.call("SwitchPage")

    Script { id: view; type: "PageSwitchView"; property string page: "SHOP" }
}
