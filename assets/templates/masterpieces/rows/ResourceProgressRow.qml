import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One resource of a build, read-only.
RowLayout {
    objectName: "ResourceProgressRow"
    spacing: 8

    Script {
        type: "MasterpieceResourceProgressRowView"
        property color textColorInProgress: Theme.ink
        property color textColorFinished: Theme.good
        property Item resourceView: resource
        property Item progressBar: bar
        property Item spentText: spent
        property Item requiredText: required
    }

    ResourceCost { id: resource; size: 28; followsAccount: false; label.visible: false }
    Bar { id: bar; tone: Theme.honey }
    Small { id: spent }
    Small { text: "/" ; color: Theme.mute }
    Small { id: required; color: Theme.mute }
}
