import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../../services"

// Giving resources to a masterpiece, with what that would earn and cost.
Modal {
    id: root

    objectName: "SpendResourcesModal"
    title: Texts.get("masterpiece.contribute_title")
    tone: Theme.honey
    spacing: 8
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "SpendResourcesView"
        // The power held, then what the contribution takes of it.
        property string predictionPowerTextTemplate: "{2}  <color=#{0}>{1}</color>"
        property color powerCostFrameRegularColor: Theme.leaf
        property color powerCostFrameNotEnoughColor: Theme.coral
        property color powerCostFrameZeroPowerColor: Theme.disabled
        property color predictionPowerTextRegularColor: Theme.good
        property color predictionPowerTextNotEnoughColor: Theme.bad
        property color predictionPowerTextZeroPowerColor: Theme.mute
        property Item dynamicTooltip: spendOff
        property Item inputsParent: inputs
        property Item spendButton: spend
        property var powerCostStates: [cost]
        property Item earnedMasterpieceContainer: points
        property Item rewardsAnimator: forecast
        property Item xpContainer: xp
        property Item masterpiecePointsText: pointsText
        property Item predictedResourcesListView: earned
        property Item predictedXpText: xpText
        property Item predictionPowerText: powerLabel
        property Item powerCostFrame: powerIcon
        property Item fillBatteryAdButton: ad
        property Item fillBatteryText: adText
    }

    Paragraph { text: Texts.get("masterpiece.contribute_intro"); color: Theme.mute; size: Theme.small }

    ColumnLayout { id: inputs; objectName: "Inputs"; spacing: 6 }

    Well {
        id: forecast

        property bool show: false

        objectName: "Forecast"
        padding: 8
        opacity: show ? 1 : 0.45

        Behavior on opacity { NumberAnimation { duration: 200 } }

        RowLayout {
            spacing: 14
            Layout.alignment: Qt.AlignHCenter

            Caption { text: Texts.get("masterpiece.you_earn"); color: Theme.mute }
            RowLayout {
                id: points

                objectName: "EarnedPoints"
                spacing: 4
                visible: false

                Icon { size: 26; source: "icons/points" }
                Body { id: pointsText; objectName: "PointsText"; color: Theme.night }
            }
            RowLayout {
                id: xp

                objectName: "EarnedXp"
                spacing: 4
                visible: false

                Icon { size: 26; source: "icons/xp" }
                Body { id: xpText; objectName: "XpText"; color: Theme.lilac }
            }
            RowLayout { id: earned; objectName: "EarnedResources"; spacing: 6; Script { type: "ResourceListView" } }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6

            Caption { text: Texts.get("masterpiece.power_cost"); color: Theme.mute }
            Icon { id: powerIcon; objectName: "PowerIcon"; size: 26; source: "icons/bolt" }
            Body { id: powerLabel; objectName: "PowerLine"; Script { type: "TextRenderer"; property Item text: powerLabel } }
        }
    }

    footer: [
        RewardedAdButton {
            id: ad

            objectName: "FillBattery"
            implicitWidth: 150
            implicitHeight: 60
            adType: "BatteryFill"
            text: adText.text
            onAdRewarded: view.call("OnBatteryFillAdWatched")

            Caption { id: adText; visible: false }
        },
        Item {
            id: spend

            objectName: "SpendButton"
            Layout.alignment: Qt.AlignCenter
            implicitWidth: 230
            implicitHeight: 60

            Script { type: "ButtonView"; property Item enabledButton: spendOn; property Item disabledButton: spendOff }

            Button {
                id: spendOn

                objectName: "Spend"
                anchors.fill: parent
                tone: Theme.leaf
                sound: "confirm"
                text: Texts.get("masterpiece.spend")
                onClicked: view.call("SpendResources")
            }
            Button {
                id: spendOff

                objectName: "SpendDisabled"
                anchors.fill: parent
                visible: false
                muted: true
                sound: "error"
                text: spendOn.text

                Script { type: "TooltipElement" }
            }
            Pill {
                id: cost

                objectName: "Cost"
                anchors { right: parent.right; top: parent.top; margins: -8 }
                height: 26
                visible: label.text !== ""
                tone: Theme.ink
                iconSource: "icons/bolt"

                Script {
                    type: "PowerCostButtonRenderer"
                    property bool hideWhenZeroPower: true
                    property color regularColor: Theme.white
                    property color notEnoughPowerColor: Theme.coral
                    property Item iconImage: cost.image
                    property Item textRenderer: cost
                }
                Script { type: "TextRenderer"; property Item text: cost.label }
            }
        }
    ]
}
