import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

// Stands on the town, the maps and a friend's town while quests are switched on; it glows, and counts, while quests
// wait to be claimed.
NavigationTab {
    id: root

    objectName: "QuestsButton"
    iconSource: "icons/quests"
    text: Texts.get("page_quests")
    onClicked: view.call("ShowQuestsPage")

    Script { id: view; type: "QuestButtonView"; property Item claimableEffect: glow; property Item button: root }

    Item {
        objectName: "Calls"
        anchors.fill: parent
        z: -1

        Icon { id: glow; objectName: "Claimable"; anchors.centerIn: parent; size: 96; source: "effects/glow"; visible: false }
        BadgeDot { x: root.width / 2 + 8; y: 4; z: 2; types: ["CLAIMABLE_QUESTS"] }
    }
}
