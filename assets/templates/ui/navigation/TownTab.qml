import QtQuick
import Halvora.Engine
import Halvora.Kit

NavigationTab {
    objectName: "HalvoraButton"
    iconSource: "icons/town"
    text: Texts.get("page_town")
    onClicked: view.call("OnButtonClicked")

    Script { id: view; type: "HalvoraButtonView" }
}
