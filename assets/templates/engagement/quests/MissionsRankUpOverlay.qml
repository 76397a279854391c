import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Celebrates the quest rank that the player has reached.
CelebrationFrame {
    id: root

    title: Texts.get("quests.rank_up")

    Script {
        type: "MissionsRankUpOverlay"
        property Item closeButton: root.closeButton
        property var elementsToFadeIn: [root.hint]
        property string tempPrefab: "ui/Confetti"
        property Item titleText: name
        property Item divisionImage: badge
        property Item subRankText: subRank
    }

    Spotlit {
        Icon { id: badge; objectName: "Badge"; anchors.centerIn: parent; size: 180 }
        Outlined { id: subRank; objectName: "SubRank"; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: badge.bottom; anchors.topMargin: -36; size: Theme.title }
    }

    Title { id: name; objectName: "Name"; Layout.fillWidth: true; size: 44; outlined: true; color: Theme.white }
    Paragraph { size: 20; color: Theme.mist; text: Texts.get("quests.rank_up_body") }
}
