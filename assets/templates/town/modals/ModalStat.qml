import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A row for a ModalStatRenderer. A bonus tints it and both its texts, and a tap then tells where the bonus comes from.
StatRow {
    id: root

    // Keeps the values of several rows under each other, whether or not they increase.
    property bool alignsValues: false

    component Highlight: TapArea {
        parent: root
        anchors.fill: parent
        visible: false
        pressedScale: 1

        Script { type: "TooltipElement" }

        Icon { x: root.nameLabel.x + root.nameLabel.implicitWidth + 18; y: 10; size: 22; source: "icons/info" }
    }

    tone: byLandPlot.visible ? Theme.berry : boosted.visible ? Theme.honey : "transparent"
    nameLabel.objectName: "Name"
    valueLabel.objectName: "Value"
    valueLabel.color: tone.a > 0 ? Theme.mix(Theme.shade(tone), Theme.coral, 0.25) : Theme.ink
    nameLabel.color: valueLabel.color
    changePill.objectName: "Increase"

    Script {
        type: "ModalStatRenderer"
        property Item currentValueText: root.valueLabel
        property Item valueIncreaseText: root.changePill.label
        property Item highlightOutline: boosted
        property Item highlightOutlineLandPlotBooster: byLandPlot
    }

    Item { visible: root.alignsValues && root.change === ""; implicitWidth: root.changeWidth; implicitHeight: 1 }
    Highlight { id: boosted; objectName: "Boosted" }
    Highlight { id: byLandPlot; objectName: "BoostedByLandPlot" }
}
