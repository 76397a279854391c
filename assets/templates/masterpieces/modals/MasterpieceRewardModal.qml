import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../map"

// A masterpiece's reward stages and rank rewards, and the claim of what the player has earned.
Modal {
    id: root

    objectName: "MasterpieceRewardModal"
    title: Texts.get("masterpiece.rewards_title")
    tone: Theme.honey
    spacing: 8
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "MasterpieceRewardModalView"
        property real autoScrollDuration: 0.6
        property real autoScrollDelay: 0.25
        property string autoScrollAnimationCurve: "OutCubic"
        property Item claimButton: claim
        property Item claimButtonDisabled: claimOff
        property Item rewardProgressView: progress
        property Item rewardsViewParent: stages.rows
        property Item scrollRect: stages
        property Item infoText: info
        property Item maxReached: max
        property Item disabledClaimButtonTooltip: claimOff
        property Item tierRewards: tiers
        property Item rankRewards: ranks
        property Item masterpieceRewardTabsView: tabs
        property Item currentRank: currentRank
        property Item leaderboardRewardList: tierList
        property Item rankedTooltip: rankedInfo
        property Item noTierRewardsAchieved: none
    }

    Plate {
        id: tabs

        Layout.fillWidth: true
        implicitHeight: 48
        color: Theme.edge

        Script {
            type: "MasterpieceRewardTabsView"
            property color selectedTabTextColor: Theme.mute
            property Item rankTab: rankOn
            property Item disabledRankTab: rankOff
            property Item tierTab: tierOn
            property Item rankTabText: rankLabel
            property Item tierTabText: tierLabel
        }

        RowLayout {
            anchors { fill: parent; margins: 3 }
            spacing: 2

            TapArea {
                objectName: "TiersTab"
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: view.call("ShowTierRewards")

                Plate { id: tierOn; objectName: "Selected"; anchors.fill: parent; color: Theme.honey; shine: 0.3; outline: 2; lip: 4; gloss: true }
                Label { id: tierLabel; anchors.fill: parent; text: Texts.get("masterpiece.tab_tiers"); outlined: color.hslLightness > 0.9; horizontalAlignment: Text.AlignHCenter }
            }
            TapArea {
                objectName: "RanksTab"
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: view.call("ShowRankRewards")

                Plate { id: rankOn; objectName: "Selected"; anchors.fill: parent; visible: false; color: Theme.honey; shine: 0.3; outline: 2; lip: 4; gloss: true }
                Label { id: rankLabel; anchors.fill: parent; text: Texts.get("masterpiece.tab_ranks"); outlined: color.hslLightness > 0.9; horizontalAlignment: Text.AlignHCenter }
                Plate {
                    id: rankOff

                    objectName: "RanksTabDisabled"
                    anchors.fill: parent
                    visible: false
                    color: Theme.edge

                    Label { anchors.fill: parent; text: rankLabel.text; color: Theme.disabled; horizontalAlignment: Text.AlignHCenter }
                    TapArea { anchors.fill: parent }
                }
            }
        }
    }

    ColumnLayout {
        id: tiers

        objectName: "Tiers"
        spacing: 8

        Paragraph { id: info; objectName: "Info"; size: Theme.small; color: Theme.mute }
        RowLayout {
            id: progress

            property bool flash: false

            objectName: "StageProgress"
            Layout.alignment: Qt.AlignHCenter
            spacing: 8

            Script {
                type: "MasterpieceRewardProgressView"
                property Item progressbar: bar
                property Item progressText: bar.label
                property Item nextStageText: stage.label
                property string rewardStageChangedSound: "milestone"
                property Item animator: progress
            }

            SequentialAnimation {
                objectName: "MilestoneReached"

                NumberAnimation { target: stage; property: "scale"; to: 1.4; duration: 180; easing.type: Easing.OutQuad }
                NumberAnimation { target: stage; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack }
            }

            Caption { text: Texts.get("masterpiece.next_stage"); color: Theme.mute }
            LevelStar { id: stage; objectName: "NextStage"; size: 40 }
            ProgressBar { id: bar; objectName: "StageBar"; Layout.preferredWidth: 240; tone: Theme.lilac; label.size: 14 }
        }
        Pill { id: max; objectName: "MaxReached"; Layout.alignment: Qt.AlignHCenter; visible: false; tone: Theme.leaf; iconSource: "icons/crown"; text: Texts.get("masterpiece.max_reached") }
        EmptyNote { id: none; objectName: "NoStageReached"; visible: false; text: Texts.get("masterpiece.no_stage_reached") }

        ScrollList {
            id: stages

            objectName: "Stages"
            Layout.preferredHeight: 330
            maximumHeight: 330
            spacing: 8
            onMovementStarted: view.call("OnPointerDown")
        }
    }

    ColumnLayout {
        id: ranks

        objectName: "Ranks"
        visible: false
        spacing: 8

        RowLayout {
            spacing: 6

            Body { id: currentRank; objectName: "CurrentRank"; Layout.fillWidth: true }
            InfoButton { id: rankedInfo; objectName: "RankedInfo" }
        }
        ScrollList {
            id: tierList

            objectName: "RankTiers"
            Layout.preferredHeight: 360
            maximumHeight: 360
            spacing: 8

            Script { type: "LeaderboardRewardListView"; property Item rowParent: tierList.rows }
        }
    }

    footer: [
        Button { id: claim; objectName: "Claim"; implicitWidth: 240; implicitHeight: 60; tone: Theme.leaf; sound: "claim"; iconSource: "icons/gift"; text: Texts.get("masterpiece.claim"); onClicked: view.call("OnClaimReward") },
        Button {
            id: claimOff

            objectName: "ClaimDisabled"
            implicitWidth: 240
            implicitHeight: 60
            visible: false
            muted: true
            sound: "error"
            iconSource: "icons/lock"
            text: claim.text

            Script { type: "TooltipElement"; property string description: Texts.get("masterpiece.claim_not_yet") }
        }
    ]
}
