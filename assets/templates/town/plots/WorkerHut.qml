import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

Item {
    id: root

    property int beat

    objectName: "WorkerHut"
    visible: false

    component Hut: Prop { source: "town/worker_hut"; scale: 0.86 }

    Script {
        type: "WorkerHutPlotView"
        property Item zibAmountIndicator: workers
        property Item unlockedVisual: open
        property Item lockedVisual: closed
        property Item boostedVisual: busy
        property Item uiHook: hook
        property var zibSwitches: Array.from(workers.children).map(worker => worker.figure)
    }

    Collider { id: hook; y: 12 - height; width: 76; height: 80 }

    Hut { id: open }
    Hut { id: closed; visible: false; sprite.grey: true }

    Hut {
        id: busy

        visible: false

        Sprite { x: -26; y: -30; width: 44; height: 44; source: "effects/glow"; tint: Theme.honey; opacity: 0.7 }
    }

    Item {
        id: workers

        Script { type: "AreaBoosterAmountIndicatorView"; property Item itemsParent: workers }

        Worker { beat: root.beat; colour: "coral"; from: 140; to: 205 }
        Worker { beat: root.beat; colour: "sky"; from: 245; to: 305 }
        Worker { beat: root.beat; colour: "lilac"; from: 190; to: 265 }
        Worker { beat: root.beat; colour: "mint"; from: 300; to: 365 }
    }
}
