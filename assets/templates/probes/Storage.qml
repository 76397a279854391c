import QtQuick
import Halvora.Engine
import Halvora.Kit

// A storage overlay as the test utilities read it, with the names that the town's overlays use.
Item {
    objectName: "StorageUIView_MUD"
    width: 300
    height: 100

    Item {
        objectName: "ResourceWorldIconClaim"

        Label { objectName: "Amount"; text: "0" }
    }
}
