import QtQuick
import Halvora.Engine

Item {
    anchors.fill: parent

    Script { type: "ForeshadowRuinUIView"; property Item unlockLevelText: lock.level }

    LevelLock { id: lock; anchors.horizontalCenter: parent.horizontalCenter; y: 26 }
}
