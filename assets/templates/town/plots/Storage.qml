import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

Item {
    objectName: "Storage"

    Script {
        type: "StoragePlotView"
        property Item uiHook: hook
        property Item ruinObject: ruin
        property Item rebuildObject: barn
        property Item resourceSprite: resource
    }

    Collider { id: hook }

    Prop { id: ruin; objectName: "Ruin"; source: "town/ruin_timber" }

    Prop {
        id: barn

        objectName: "Barn"
        source: "town/storage"
        visible: false

        Plate { x: -33; y: -52; width: 26; height: 26; round: true; color: Theme.cream; outline: 1.5; outlineColor: Theme.ink }
        Icon { id: resource; x: -31; y: -50; size: 22 }
    }
}
