import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// Stands over a building and takes its taps. The overlay becomes its child.
Culled {
    id: root

    width: 112
    height: 120
    extent: Qt.rect(-110, -130, width + 220, height + 240)

    Script { id: slot; type: "PlotUISlotView"; property Item worldTrackerUI: root; property Item hitArea: tint }
    Script { type: "WorldTrackerUI" }
    Script { type: "ZoomTrackerUI" }

    TapArea {
        objectName: "HitArea"
        anchors.fill: parent
        onClicked: slot.call("OnPointerClick")

        Rectangle { id: tint; objectName: "DebugTint"; anchors.fill: parent; color: "transparent" }
    }
}
