import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World
import "../../town/plots"

// The masterpiece building of an event's plot. Unlike the buildings of the base it has one look, whatever its level,
// and never plays an upgrade.
Item {
    id: root

    objectName: "MasterpieceEventBuilding"
    z: y

    Script { type: "StaticBuildingTypeProviderView"; property string buildingType: "MASTERPIECE_EVENT" }

    Script {
        type: "MasterpieceEventBuildingView"
        property Item buildingCenterHook: hook
        property string pageToOpen: "MASTERPIECE_MAP"
        property var badgeTypes: ["MASTERPIECE_REWARDS"]
    }

    Collider { id: hook; width: 124; height: 130 }

    Prop { z: 0; source: "buildings/masterpiece_event" }
}
