import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../town/plots"

// An earlier masterpiece of the same series, with its chest; 0 is the latest.
Item {
    id: root

    required property int index

    objectName: "PreviousMasterpiece_" + index
    z: y

    Script {
        type: "WorldMapPreviousMasterpieceBuildingView"
        property Item buildingActive: present
        property Item buildingInactive: absent
        property Item uiHook: hook
        property int previousMasterpieceIndex: root.index
        property Item rewardView: chest
        property Item masterpieceVisualParent: visual
    }

    Item {
        id: present

        Sprite { x: -64; y: -20; width: 128; height: 48; source: "terrain/pad_small" }
        Item { id: visual; scale: 0.42 }
    }

    Item {
        id: absent

        visible: false

        Sprite { x: -64; y: -20; width: 128; height: 48; source: "terrain/pad_small" }
        Prop { scale: 0.42; source: "masterpieces/plinth" }
    }

    MapChest { id: chest; x: 50; y: 26; scale: 0.75; previous: true }

    Collider { id: hook; width: 110; height: 130 }
}
