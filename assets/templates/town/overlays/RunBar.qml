import QtQuick
import Halvora.Engine
import Halvora.Kit

// A run under way, floating over a roof: what is made, and the time left.
Item {
    id: root

    readonly property alias image: image

    objectName: "MainButtonBaseCrafting"
    x: (parent.width - width) / 2
    y: -height - 8
    width: 112
    height: 34
    visible: false

    Script {
        type: "ProgressWithLabelView"
        property Item bar: bar
        property Item durationText: time
        property real animationDuration: 0
    }

    Bar { id: bar; x: 14; y: 5; width: root.width - x; height: 24; dark: true }
    Outlined { id: time; objectName: "Text (TMP)"; x: 35; y: bar.y; width: root.width - 41; height: bar.height; size: 15 }

    Plate {
        width: 34
        height: 34
        round: true
        color: Theme.cream
        outline: 2

        Icon { id: image; anchors.centerIn: parent; size: 26 }
    }
}
