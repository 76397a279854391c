import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One resource of a build, read-only.
RowLayout {
    objectName: "ResourceProgressRow"
    Layout.fillWidth: true
    spacing: 6

    Script {
        type: "MasterpieceResourceProgressRowView"
        property color textColorInProgress: Theme.ink
        property color textColorFinished: Theme.good
        property Item resourceView: resource
        property Item progressBar: bar
        property Item spentText: spent
        property Item requiredText: required
    }

    ResourceCost { id: resource; size: 26; followsAccount: false; label.visible: false }
    Bar { id: bar; objectName: "Bar"; Layout.fillWidth: true; implicitHeight: 14; tone: Theme.honey }
    Caption { id: spent; objectName: "Spent"; color: Theme.ink }
    Caption { text: "/"; color: Theme.mute }
    Caption { id: required; objectName: "Required"; color: Theme.mute }
}
