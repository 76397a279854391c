import QtQuick
import Halvora.Engine
import Halvora.Kit

// The player's coins.
TapArea {
    id: root

    objectName: "ZibCoinDisplay"
    width: 128
    height: 48

    Script { type: "ResourceSpawnerTarget" }

    Plate { x: 14; y: 9; width: root.width - x; height: 32; round: true; color: Theme.oat; topColor: Theme.cream; outline: 2; shadow: 3 }
    Icon { id: coin; y: 3; size: 44; source: "icons/coin" }
    Body { id: amount; objectName: "Amount"; x: 44; y: 9; width: root.width - x - 10; height: 32; horizontalAlignment: Text.AlignHCenter }

    NumberAnimation { objectName: "Flash"; target: coin; property: "scale"; from: 1.3; to: 1; duration: Theme.openTime }
}
