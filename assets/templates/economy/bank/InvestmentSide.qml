import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One side of a position: what it is worth now, what it gained or lost since it was put in, and its fees.
Item {
    id: side

    // There are fees to collect on this side.
    readonly property bool hasFees: fees.visible

    Layout.fillWidth: true
    implicitHeight: 34

    Script {
        type: "InvestmentOutputView"
        property Item currentView: current
        property Item interestText: interest
        property Item positiveIndicator: up
        property Item negativeIndicator: down
        property color textColorPositive: Theme.mix(Theme.leaf, Theme.ink, 0.3)
        property color textColorNegative: Theme.coral
        property color textColorDefault: Theme.mute
        property Item claimingIndicator: claiming
        property Item claimable: fees
        property Item feeView: fee
    }

    RowLayout {
        anchors.fill: parent
        spacing: 6

        Item {
            Layout.preferredWidth: 130
            Layout.fillHeight: true

            ResourceCost { id: current; objectName: "Current"; anchors.verticalCenter: parent.verticalCenter; size: 30; followsAccount: false; opacityOnEmpty: 1 }
            Spinner { id: claiming; x: 2; anchors.verticalCenter: parent.verticalCenter; size: 26; visible: false }
        }
        Small { text: Texts.get("bank.interest"); color: Theme.mute }
        Icon { id: up; objectName: "Gain"; size: 20; source: "icons/trend_up" }
        Icon { id: down; objectName: "Loss"; size: 20; source: "icons/trend_down" }
        Small { id: interest; objectName: "Interest"; Layout.fillWidth: true }
    }

    // Over the amount's icon while there are fees to collect, with what they come to.
    Item {
        id: fees

        objectName: "Fees"
        anchors.fill: parent
        visible: false

        Plate { x: -2; anchors.verticalCenter: parent.verticalCenter; width: 34; height: 34; round: true; color: Theme.pale(Theme.honey); outline: 2; outlineColor: Theme.honey }
        ResourceCost { id: fee; objectName: "Fee"; x: 1; anchors.verticalCenter: parent.verticalCenter; size: 28; followsAccount: false; opacityOnEmpty: 1; label.visible: false }
        Pill { anchors { right: parent.right; verticalCenter: parent.verticalCenter } implicitHeight: 24; tone: Theme.honey; iconSource: "icons/gift"; text: "+" + fee.label.text }
    }
}
