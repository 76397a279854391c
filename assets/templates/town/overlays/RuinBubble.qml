import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// What a ruin has to say, over its walls.
Bubble {
    x: (parent.width - width) / 2
    y: 22 - height
    width: 118
    padding: 7
    spacing: 1
}
