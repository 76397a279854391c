import QtQuick
import Halvora.Widgets

ResourceCost {
    size: 32
}
