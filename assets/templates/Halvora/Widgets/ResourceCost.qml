import QtQuick
import Halvora.Engine
import Halvora.Kit

// A resource that follows its model, and turns red while the player has too little of it.
ResourceAmount {
    id: root

    property bool followsAccount: true

    opacityOnEmpty: 1

    Script { type: "ResourceView"; property bool updateWithAccountResources: root.followsAccount }
}
