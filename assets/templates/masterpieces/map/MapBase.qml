import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../town/plots"

// A player's base around the masterpiece, with its belt to it.
Item {
    id: root

    // 0 for the player's own base, k for the k-th place of the leaderboard that it shows.
    required property int position
    property string look: "masterpieces/base_" + ((position - 1) % 4 + 1)
    // Where the belt ends, in this base's pixels.
    property point beltEnd
    readonly property alias belt: belt

    objectName: "Base_" + position
    z: y

    Script {
        type: "WorldMapBaseView"
        property Item buildingActive: present
        property Item buildingInactive: absent
        property Item uiHook: hook
        property int position: root.position
        property Item conveyorBelt: belt
    }

    MapBelt { id: belt; from: Qt.point(0, 0); to: root.beltEnd }

    Prop { id: present; objectName: "Building"; source: root.position === 0 ? "masterpieces/base_own" : root.look }
    Prop { id: absent; objectName: "EmptyLot"; visible: false; source: "town/empty_lot" }

    Collider { id: hook; width: 120; height: 124 }
}
