import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../../engagement"

Item {
    id: root

    anchors.fill: parent

    Script {
        type: "WorkerHutUIView"
        property Item workersAmountIndicator: workers
        property Item lockedOverlay: lock
        property Item unlockLevelText: lock.level
        property Item tutorialPointer: pointer
    }

    TutorialPointer { id: pointer; x: root.width / 2; y: root.height * 0.3; states: ["OPEN_WORKER_HUT"] }

    Plate {
        id: workers

        objectName: "Workers"
        x: root.width - 12
        y: root.height - 30
        width: dots.width + 12
        height: 26
        round: true
        color: Theme.night
        outline: 1.5

        Script { type: "AreaBoosterAmountIndicatorView"; property Item itemsParent: dots }

        AmountDots { id: dots; anchors.centerIn: parent; count: 4; size: 19; spacing: -2 }
    }

    LevelLock { id: lock; anchors.centerIn: parent; scale: 0.85 }
}
