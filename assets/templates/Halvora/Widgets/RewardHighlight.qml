import QtQuick
import Halvora.Graphics
import Halvora.Kit

// The golden plate of a reward that the player has reached; hidden until its reward list lights it.
Plate {
    objectName: "Highlight"
    anchors.fill: parent
    visible: false
    color: Theme.pale(Theme.honey)
    outline: 3
    outlineColor: Theme.honey
}
