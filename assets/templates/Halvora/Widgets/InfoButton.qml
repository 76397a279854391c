import QtQuick
import Halvora.Engine
import Halvora.Kit

// Explains something in a tooltip.
IconButton {
    id: root

    property string description

    iconSource: "icons/info"

    Script { type: "TooltipElement"; property string description: root.description }
}
