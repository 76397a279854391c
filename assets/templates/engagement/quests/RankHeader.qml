import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The quest rank: its badge and name, the bar to the next rank, the points, and the avatar in its equipment.
Banner {
    id: root

    required property var view
    readonly property alias rankName: rankName
    readonly property alias subRank: subRank
    readonly property alias nextSubRank: nextSubRank
    readonly property alias nextSubRankCompleted: nextSubRankCompleted
    readonly property alias loyalty: loyalty
    readonly property alias bar: bar
    readonly property alias points: points
    readonly property alias pointsText: pointsText
    readonly property alias rankIcon: rankIcon
    readonly property alias nextRankIcon: nextRankIcon
    readonly property alias nextRankCompletedIcon: nextRankCompletedIcon
    readonly property alias nextRank: nextRank
    readonly property alias completed: completed

    padding: 12

    // The bar has filled: the badge glows before the overlay opens.
    SequentialAnimation {
        objectName: "QuestsRankHighlight"

        NumberAnimation { target: rankIcon; property: "scale"; to: 1.25; duration: 260; easing.type: Easing.OutBack }
        NumberAnimation { target: rankIcon; property: "scale"; to: 1; duration: 200; easing.type: Easing.InQuad }
    }

    // After the overlay: the new badges come in, and the bar starts again.
    SequentialAnimation {
        objectName: "QuestsRankChange"

        NumberAnimation { target: badges; property: "opacity"; to: 0; duration: 160 }
        ScriptAction { script: root.view.call("UpdateRankVisuals") }
        NumberAnimation { target: badges; property: "opacity"; to: 1; duration: 240 }
        ScriptAction { script: root.view.call("ContinueRankUpSequence") }
    }

    RowLayout {
        spacing: 12

        Item {
            id: badges

            implicitWidth: 84
            implicitHeight: 92

            Icon { id: rankIcon; objectName: "RankBadge"; anchors.centerIn: parent; size: 84 }
            Outlined { id: subRank; objectName: "SubRank"; anchors.right: parent.right; anchors.bottom: parent.bottom; size: Theme.heading }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Caption { objectName: "RankCaption"; color: Theme.honey; text: Texts.get("quests.rank") }
            Heading { id: rankName; objectName: "RankName"; Layout.fillWidth: true; color: Theme.white; outlined: true }

            RowLayout {
                spacing: 6

                Bar { id: bar; objectName: "RankProgress"; implicitHeight: 22; dark: true; tone: Theme.honey }
                Item {
                    id: nextRank

                    implicitWidth: 36
                    implicitHeight: 36

                    Icon { id: nextRankIcon; objectName: "NextRankBadge"; anchors.centerIn: parent; size: 36 }
                    Caption { id: nextSubRank; anchors.right: parent.right; anchors.bottom: parent.bottom; outlined: true; color: Theme.white }
                }
                RowLayout {
                    id: completed

                    objectName: "RankComplete"
                    visible: false
                    spacing: 4

                    Small { color: Theme.honey; text: Texts.get("quests.rank_complete") }
                    Item {
                        implicitWidth: 36
                        implicitHeight: 36

                        Icon { id: nextRankCompletedIcon; anchors.centerIn: parent; size: 36 }
                        Caption { id: nextSubRankCompleted; anchors.right: parent.right; anchors.bottom: parent.bottom; outlined: true; color: Theme.white }
                    }
                }
            }

            RowLayout {
                spacing: 10

                Item {
                    id: points

                    objectName: "Points"
                    implicitWidth: pointsRow.implicitWidth
                    implicitHeight: 26

                    Script { type: "QuestViewCrystalsIndicator"; property Item pulseAnimator: points }
                    NumberAnimation { objectName: "CrystalsArrived"; target: pointsRow; property: "scale"; from: 1.3; to: 1; duration: 220; easing.type: Easing.OutBack }

                    RowLayout {
                        id: pointsRow

                        spacing: 4

                        Icon { size: 24; source: "icons/points" }
                        Small { id: pointsText; objectName: "PointsText"; color: Theme.white; outlined: true }
                    }
                }
                Small { id: loyalty; objectName: "Loyalty"; color: Theme.mist }
            }
        }

        Item {
            objectName: "Avatar"
            implicitWidth: 84
            implicitHeight: 96

            Script {
                type: "CharacterEquipmentView"
                property Item headSlot: head
                property Item glassesSlot: eyes
                property Item chestSlot: chest
                property Item feetSlot: feet
                property Item leftHandSlot: leftHand
                property Item rightHandSlot: rightHand
                property Item upgradeArrows: arrows
            }

            Item {
                x: parent.width / 2
                y: parent.height
                scale: 0.42

                component Piece: Sprite { x: -100; y: -200; width: 200; height: 220 }

                Piece { source: "equipment/body" }
                Piece { id: feet; objectName: "Feet" }
                Piece { id: chest; objectName: "Chest" }
                Piece { id: eyes; objectName: "Eyes" }
                Piece { id: head; objectName: "Head" }
                Piece { id: leftHand; objectName: "HandLeft" }
                Piece { id: rightHand; objectName: "HandRight" }
            }
            Icon { id: arrows; objectName: "EquipmentUpgrades"; anchors.right: parent.right; anchors.top: parent.top; size: 26; source: "icons/up"; visible: false }
        }
    }
}
