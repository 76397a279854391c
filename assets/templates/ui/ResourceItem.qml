import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// A resource as a reward.
Plate {
    id: root

    implicitWidth: 64
    implicitHeight: 64
    radius: 18
    color: Theme.oat

    Script {
        type: "HighlightableResourceRenderer"
        property Item image: image
        property Item amountText: amount
        property Item highlight: highlight
        property real opacityOnEmpty: 1
    }

    RewardHighlight { id: highlight; radius: root.radius }

    Icon { id: image; objectName: "Icon"; anchors.horizontalCenter: parent.horizontalCenter; y: 3; size: root.height * 0.72 }
    Outlined { id: amount; objectName: "Amount"; y: root.height - height - 2; width: root.width }
}
