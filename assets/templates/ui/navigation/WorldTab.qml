import QtQuick
import Halvora.Engine
import Halvora.Kit

NavigationTab {
    objectName: "WorldButton"
    iconSource: "icons/map"
    text: Texts.get("page_world")
    onClicked: view.call("SwitchPage")

    Script { id: view; type: "PageSwitchView"; property string page: "GLOBAL_WORLD_MAP" }
    Script { type: "FeatureElementView"; property string featureName: "GLOBAL_WORLD_MAP" }
}
