import QtQuick
import Halvora.Engine
import Halvora.Kit

Item {
    id: root

    // Whether it stands above its target, and how far the target is from its middle.
    property bool upward: false
    property real arrowOffset: 0

    width: panel.width + 16
    height: panel.height
    opacity: 0

    Script { type: "TooltipView"; property Item panel: root; property Item arrow: arrow; property Item tooltipText: panel.label }

    Item {
        id: arrow

        x: (root.width - width) / 2 + root.arrowOffset
        y: root.upward ? root.height : -height
        width: 20
        height: 10

        Rectangle {
            x: 2
            y: root.upward ? -10 : 4
            width: 16
            height: 16
            rotation: 45
            antialiasing: true
            color: Theme.ink
        }
    }

    Tooltip { id: panel; x: 8 }

    ParallelAnimation {
        objectName: "Appear"

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.pressTime }
        NumberAnimation { target: panel; property: "scale"; from: 0.85; to: 1; duration: Theme.releaseTime; easing.type: Easing.OutBack }
    }
}
