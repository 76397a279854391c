import QtQuick
import Halvora.Engine

// The chest of an earlier masterpiece.
ChestUIBase {
    id: root

    objectName: "PreviousChestUI"

    Script {
        type: "WorldMapMasterpieceRewardUIView"
        property Item rewardAnimation: root
        property Item tooltipElement: root
        property Item pointsDestination: root.pointsDestination
    }
}
