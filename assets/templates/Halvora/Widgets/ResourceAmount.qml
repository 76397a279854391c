import QtQuick
import Halvora.Engine
import Halvora.Kit

// A resource's icon and amount.
Item {
    id: root

    property real size: 30
    property real opacityOnEmpty: 0.5
    property bool roundToCeiling: false
    readonly property alias image: image
    readonly property alias label: amount

    implicitWidth: size + (amount.text === "" ? 0 : amount.implicitWidth + 4)
    implicitHeight: size

    Script {
        type: "ResourceRenderer"
        property Item image: image
        property Item amountText: amount
        property real opacityOnEmpty: root.opacityOnEmpty
        property bool roundToCeiling: root.roundToCeiling
    }

    Icon { id: image; objectName: "Icon"; anchors.verticalCenter: parent.verticalCenter; size: root.size }

    Label {
        id: amount

        objectName: "Amount"
        x: root.size + 4
        width: root.width - x
        height: root.height
        size: Math.max(Theme.caption, Math.min(Theme.heading, Math.round(root.size * 0.62)))
        outlined: color.hslLightness > 0.9
    }
}
