import QtQuick
import Halvora.Engine
import Halvora.Kit

// A button whose price turns red while it cannot be paid.
CostButton {
    id: root

    // Stays tappable while it looks disabled.
    property bool mockDisableState: false

    Script {
        type: "UnlockableButton"
        property Item textLabel: root.label
        property Item upgradePriceLabel: root.costLabel
        property bool mockDisableState: root.mockDisableState
        property color activeTextLabelColor: Theme.white
        property color activeAmountLabelColor: Theme.white
        property color inactiveAmountLabelColor: Theme.mix(Theme.coral, Theme.white, 0.25)
    }
}
