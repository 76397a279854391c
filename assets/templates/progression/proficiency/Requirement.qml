import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// The collected amount against the next level's threshold.
ProgressBar {
    id: root

    readonly property color textColor: dark ? Theme.white : Theme.ink

    component Amount: Label {
        size: 15
        color: root.textColor
        outlined: root.dark
    }

    objectName: "Requirement"
    implicitHeight: 24

    Script {
        type: "ProficiencyRequirementRenderer"
        property Item currentAmount: collected
        property Item requiredAmount: threshold
        property Item progressBar: root
        property var colorableTextElements: [collected, threshold]
        property color levelClaimableTextColor: root.textColor
        property color levelNotClaimableTextColor: root.textColor
        property color levelMaxTextColor: root.textColor
        property color levelClaimableBarColor: Theme.leaf
        property color levelNotClaimableBarColor: Theme.honey
        property color levelMaxBarColor: Theme.mix(Theme.lilac, Theme.white, 0.3)
    }

    Row {
        anchors.centerIn: parent
        spacing: 4

        Amount { id: collected; objectName: "Collected" }
        Amount { text: "/" }
        Amount { id: threshold; objectName: "Required" }
    }
}
