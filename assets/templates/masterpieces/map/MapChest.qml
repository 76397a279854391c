import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../town/plots"

// A masterpiece's reward chest.
Item {
    id: root

    property bool previous: false

    objectName: previous ? "PreviousChest" : "Chest"
    z: y

    Script {
        type: "WorldMapMasterpieceRewardBuildingView"
        property Item uiHook: hook
        property bool isPreviousMasterpieceReward: root.previous
        property Item chestClaimable: claimable
        property Item chestNeutral: neutral
        property Item chestClaimed: claimed
        property Item chestShadow: shadow
        property Item resourceSpawnPosition: lid
    }

    Prop { id: shadow; objectName: "Shadow"; source: "chests/shadow" }
    Prop { id: neutral; objectName: "Neutral"; visible: false; source: "chests/neutral" }
    Prop { id: claimed; objectName: "Claimed"; visible: false; source: "chests/claimed" }
    Prop {
        id: claimable

        objectName: "Claimable"
        visible: false
        source: "chests/claimable"

        SequentialAnimation on y {
            running: claimable.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: -4; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Item { id: lid; y: -44 }

    Collider { id: hook; width: 84; height: 84 }
}
