import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One quest: its icon, name, bar and reward, and a claim button once it is done.
Card {
    id: root

    property bool claimed: false

    padding: 8
    tone: claimable.visible ? Theme.leaf : "transparent"
    color: claimable.visible ? Theme.pale(Theme.leaf) : foreshadow.visible || claimedLook.visible ? Theme.oat : Theme.white

    Script {
        id: view

        type: "QuestEntryView"
        property Item questName: name
        property Item staticQuestPointsIcon: pointsIcon
        property Item nonInteractableQuestPointsIcon: pointsColumn
        property Item questTypeIcon: typeTile.image
        property Item questProgress: bar.label
        property Item nonInteractableQuestPoints: points
        property Item progressBarObject: bar
        property Item progressBar: bar
        property Item inProgressBackground: running
        property Item interactableQuestPoints: claim.points
        property Item claimButton: claim
        property Item claimableBackground: claimable
        property Item claimedOverlay: claimedMark
        property Item claimedBackground: claimedLook
        property Item claimedQuestIcon: typeTile.image
        property Item clamingProcessSpinner: spinner
        property Item groupQuestStars: stars
        property Item liveOpTimerText: timer
        property Item contentCanvasGroup: content
        property Item expiredStamp: expired
        property Item foreshadowBackground: foreshadow
        property Item lockIconGo: lock
        property Item questIconGo: typeTile
        property Item nextRankBadgeView: nextRank
        property color claimedTextColor: Theme.mute
        property color claimedStaticIconColor: Theme.honey
        property color defaultNonInteractableColor: Theme.ink
        property color startsInColor: Theme.wood
        property color timeLeftColor: Theme.good
    }

    // Looks that only colour the card.
    Item { id: running; visible: false }
    Item { id: claimable; visible: false }
    Item { id: claimedLook; visible: false }
    Item { id: foreshadow; visible: false }

    TapArea { objectName: "Details"; parent: root; z: -1; anchors.fill: parent; onClicked: view.call("OnEntryClicked") }

    RowLayout {
        id: content
        objectName: "Content"

        spacing: 10

        Item {
            implicitWidth: 58
            implicitHeight: 58

            IconTile { id: typeTile; objectName: "TypeIcon"; anchors.fill: parent; size: 58 }
            Icon { id: lock; objectName: "Locked"; anchors.centerIn: parent; size: 42; source: "icons/lock"; visible: false }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Body { id: name; objectName: "Name"; Layout.fillWidth: true; size: Theme.body }
            Bar { id: bar; objectName: "Progress"; implicitHeight: 22; tone: Theme.teal }
            Caption { id: timer; objectName: "Timer"; visible: false }
            StarRow { id: stars; objectName: "Stars"; count: 3; size: 20; visible: false }

            RowLayout {
                objectName: "Foreshadowed"
                visible: lock.visible
                spacing: 6

                Small { color: Theme.mute; text: Texts.get("quests.unlocks_at") }
                Item {
                    id: nextRank

                    implicitWidth: 30
                    implicitHeight: 30

                    Script { type: "NextRankBadgeView"; property Item icon: rankIcon; property Item subRankText: rankSub }
                    Icon { id: rankIcon; size: 30 }
                    Caption { id: rankSub; anchors.right: parent.right; anchors.bottom: parent.bottom; outlined: true; color: Theme.white }
                }
            }
        }

        ColumnLayout {
            id: pointsColumn

            Layout.preferredWidth: 64
            spacing: 0

            Icon { id: pointsIcon; objectName: "PointsIcon"; Layout.alignment: Qt.AlignHCenter; size: 32; source: "icons/points" }
            Label { id: points; objectName: "Points"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; size: Theme.small; color: Theme.ink }
        }

        Button {
            id: claim

            readonly property alias points: claimPoints

            objectName: "Claim"
            implicitWidth: 112
            implicitHeight: 52
            visible: false
            text: Texts.get("quests.claim")
            onClicked: view.call("Claim")

            Label { id: claimPoints; visible: false; size: Theme.caption; color: Theme.white }
        }

        Spinner { id: spinner; objectName: "Claiming"; size: 40; visible: false }
        Icon { id: claimedMark; objectName: "Claimed"; size: 40; source: "icons/success"; visible: false }
    }

    Sprite {
        id: expired

        objectName: "Expired"
        parent: root
        anchors { right: parent.right; top: parent.top; margins: 6 }
        visible: false
        source: "icons/hourglass"
        width: 30
        height: 30
        grey: true
    }
}
