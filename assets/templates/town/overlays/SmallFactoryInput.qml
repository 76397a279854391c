import QtQuick
import Halvora.Widgets

ResourceCost {
    size: 21
    width: Math.min(implicitWidth, 66)
    label.size: 15
}
