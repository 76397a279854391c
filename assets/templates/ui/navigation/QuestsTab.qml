import QtQuick
import Halvora.Engine
import Halvora.Kit

NavigationTab {
    objectName: "QuestsButton"
    iconSource: "icons/quests"
    text: Texts.get("page_quests")
    onClicked: view.call("SwitchPage")

    Script { id: view; type: "PageSwitchView"; property string page: "QUESTS" }
    Script { type: "FeatureElementView"; property string featureName: "QUESTS" }
}
