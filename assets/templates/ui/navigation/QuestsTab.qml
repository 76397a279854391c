import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

NavigationTab {
    id: root

    objectName: "QuestsButton"
    iconSource: "icons/quests"
    text: Texts.get("page_quests")
    onClicked: view.call("SwitchPage")

    Script { id: view; type: "PageSwitchView"; property string page: "QUESTS" }
    Script { type: "FeatureElementView"; property string featureName: "QUESTS" }
    // On the world pages the tab glows, and counts, while quests wait to be claimed.
    Item {
        id: calls

        objectName: "Calls"
        anchors.fill: parent
        z: -1

        Script { type: "QuestButtonView"; property Item claimableEffect: glow; property Item button: calls }

        Icon { id: glow; objectName: "Claimable"; anchors.centerIn: parent; size: 96; source: "effects/glow"; visible: false }
        BadgeDot { x: root.width / 2 + 8; y: 4; z: 2; types: ["CLAIMABLE_QUESTS"] }
    }
}
