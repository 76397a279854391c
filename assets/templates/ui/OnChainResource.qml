import QtQuick
import Halvora.Kit
import Halvora.Widgets

// A balance on the chain, marked with a link.
ResourceCost {
    id: root

    followsAccount: false
    opacityOnEmpty: 0.5

    Icon { x: root.size * 0.5; y: root.size * 0.5; size: root.size * 0.6; source: "icons/link" }
}
