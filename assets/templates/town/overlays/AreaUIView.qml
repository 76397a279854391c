import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import Halvora.World
import "../../services"
import "../../engagement"

// A point of the map, with the area's sign around it.
Item {
    id: root

    // For an area that has no resource yet, the button buys it.
    readonly property bool forSale: mystery.visible
    // The tutorial researches two resources, each in a step of its own. The name follows the area's resource.
    component ResearchPointer: TutorialPointer {
        required property string symbol

        visible: root.objectName === "AreaUIView_" + symbol
        states: ["RESEARCH_" + symbol]
    }

    Script { type: "WorldTrackerUI" }
    Script { type: "ZoomTrackerUI" }

    Script {
        id: view

        type: "AreaUIView"
        property Item panel: panel
        property Item unlockButton: unlock
        property Item triggerTextHintView: tile
        property Item disabledUnlockHint: obstacle
        property Item signIcon: sign
        property Item mysteryIcon: mystery
        property Item lockedByLevel: level
        property Item unlockLevelText: levelNumber
        property Item researchCenterText: center
        property Item resourceNameText: name
        property Item resourceImage: resource.image
        property Item claimResourceImage: claimed
        property Item unlockProgress: progress
        property Item claimButton: claim
        property Item cancelResearchButton: cancel
        property Item selectResourcesButton: select
        property Item areaUnlockCostView: cost
        property Item skipResearchTimeButton: ad
        property Item adBoosterEffect: sparks
    }

    Bubble {
        id: panel

        anchors.centerIn: parent
        width: implicitWidth
        padding: 11
        spacing: 7
        radius: 26
        minorRadius: 12
        tail: 0
        lip: 4
        lipColor: Theme.edge

        RowLayout {
            id: sign

            Layout.alignment: Qt.AlignHCenter
            spacing: 9

            TapArea {
                id: tile

                implicitWidth: 54
                implicitHeight: 54

                Script { type: "TriggerTextHintView"; property string message: Texts.get("area_view_level_too_low") }

                IconTile { id: resource; size: 54; image.objectName: "ResourceImage" }
            }

            ColumnLayout {
                spacing: 0

                Body { id: name; objectName: "Name"; size: 21 }

                RowLayout {
                    id: level

                    objectName: "LockedByLevel"
                    spacing: 3

                    Icon { size: 20; source: "icons/lock" }
                    Small { color: Theme.mute; text: Texts.get("town_level") }
                    Small { id: levelNumber; color: Theme.mute }
                }

                Caption { id: center; objectName: "ResearchCenterNeeded"; color: Theme.bad }
                Caption { visible: progress.visible; color: Theme.mute; text: Texts.get("area_view_researching") }
            }
        }

        RowLayout {
            id: mystery

            objectName: "Mystery"
            Layout.alignment: Qt.AlignHCenter
            spacing: 9

            Icon { size: 42; source: "icons/question" }
            Body { visible: unlock.visible || select.visible; text: Texts.get("area_view_free_area") }
        }

        ResourceCost { id: cost; objectName: "Cost"; Layout.alignment: Qt.AlignHCenter }

        LabelBar { id: progress; objectName: "ProgressBarWithDuration"; implicitWidth: 186; implicitHeight: 26; tone: Theme.sky }

        TwoFaceButton {
            id: unlock

            objectName: "Unlock"
            Layout.fillWidth: true
            Layout.minimumWidth: 170
            implicitHeight: 48
            text: Texts.get(root.forSale ? "area_view_buy" : "area_view_research")
            iconSource: root.forSale ? "icons/land" : "icons/flask"
            enabledFace.onClicked: view.call("Unlock")

            ResearchPointer { parent: unlock.enabledFace; x: unlock.width - 4; y: unlock.height / 2; direction: "left"; symbol: "MUD" }
            ResearchPointer { parent: unlock.enabledFace; x: unlock.width - 4; y: unlock.height / 2; direction: "left"; symbol: "CLAY" }

            TapArea {
                id: obstacle

                anchors.fill: parent
                visible: unlock.disabledFace.visible
                sound: "error"

                Script { type: "TriggerTextHintView" }
            }
        }

        Button {
            id: claim

            objectName: "Claim"
            Layout.fillWidth: true
            Layout.minimumWidth: 170
            implicitHeight: 48
            tone: Theme.honey
            text: Texts.get("area_view_claim")
            sound: "unlock"
            dot: true
            onClicked: view.call("ClaimUnlock")

            Icon { id: claimed; size: 28 }
            ResearchPointer { parent: claim; x: claim.width - 4; y: claim.height / 2; direction: "left"; symbol: "MUD" }
            ResearchPointer { parent: claim; x: claim.width - 4; y: claim.height / 2; direction: "left"; symbol: "CLAY" }
        }

        Button {
            id: select

            objectName: "SelectResource"
            Layout.fillWidth: true
            implicitHeight: 48
            tone: Theme.teal
            text: Texts.get("area_view_select")
            onClicked: view.call("ShowSelectResourcesModal")
        }

        RewardedAdButton {
            id: ad

            Layout.fillWidth: true
            implicitHeight: 46
            adType: "ResearchTimeSkip"
            onAdRewarded: view.call("OnSkipTimeAdFinished")
        }
    }

    CloseButton {
        id: cancel

        objectName: "CancelResearch"
        x: panel.x + panel.width - width + 14
        y: panel.y - 14
        onClicked: view.call("CancelResearch")
    }

    Particles {
        id: sparks

        x: -80
        width: 160
        visible: false
        sprites: ["effects/sparkle", "effects/star"]
        size: 22
        looping: false
        burst: 14
        speed: 90
        spread: 160
        lifetime: 0.9
    }
}
