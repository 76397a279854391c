import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

NavigationTab {
    id: root

    objectName: "HalvoraButton"
    iconSource: "icons/town"
    text: Texts.get("page_town")
    onClicked: view.call("OnButtonClicked")

    Script { id: view; type: "HalvoraButtonView" }

    // Away from the town, the way back says that buildings wait there.
    BadgeDot {
        objectName: "BuildingsBadge"
        x: root.width / 2 + 8
        y: 4
        visible: !root.current
        types: ["UPGRADABLE_BUILDINGS", "RESTORABLE_BUILDINGS"]
    }

    TutorialPointer { parent: root; x: root.width / 2; y: 10; states: ["RETURN_TO_PLAYER_BASE_CLAY"] }
}
