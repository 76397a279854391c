import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../engagement"
import "../engagement/quests"

GamePage {
    id: root

    objectName: "QuestsPage"
    page: "QUESTS"
    hasTab: true
    title: Texts.get("page_quests")
    tone: Theme.lilac

    // A tab of the page; it shows selected while the page's view keeps its marker up.
    component QuestTab: Tab {
        id: tab

        required property string name
        readonly property alias selected: selected

        objectName: name
        checkable: false
        checked: selected.visible
        text: Texts.get("quests.tab." + name)
        tone: Theme.teal
        onClicked: view.call("Filter", name)

        Item { id: selected; visible: false }
        // Over the corner, clear of the text.
        BadgeDot { x: tab.width - width + 4; y: -7; z: 1; types: ["CLAIMABLE_" + tab.name + "_QUESTS"] }
    }

    Script {
        id: view

        type: "QuestsView"
        property Item parent: list.rows
        property Item pointsDestination: header.points
        property Item rankNameText: header.rankName
        property Item rankSubRankText: header.subRank
        property Item nextRankSubRankText: header.nextSubRank
        property Item nextRankSubRankCompletedText: header.nextSubRankCompleted
        property Item loyaltyMultiplierText: header.loyalty
        property Item progressText: header.bar.label
        property Item crystalsText: header.pointsText
        property Item rankIcon: header.rankIcon
        property Item nextRankIcon: header.nextRankIcon
        property Item nextRankCompletedIcon: header.nextRankCompletedIcon
        property Item progressSlider: header.bar
        property Item rankIndicatorAnimator: header
        property var tabObjects: [once.selected, social.selected, daily.selected, weekly.selected, special.selected]
        property var incompletedProgressObjects: [header.bar, header.nextRank]
        property var completedProgressObjects: [header.completed]
        property var questIconsByTab: ["icons/quests", "icons/heart", "icons/calendar", "icons/star", "icons/sparkle"]
        property string emptyRow: "engagement/quests/EmptyQuests"
        property Item scrollArea: list
    }

    RankHeader { id: header; objectName: "RankHeader"; view: view }

    TabBar {
        objectName: "Tabs"

        QuestTab { id: once; name: "ONCE" }
        QuestTab { id: social; name: "SOCIAL" }
        QuestTab { id: daily; name: "DAILY" }
        QuestTab { id: weekly; name: "WEEKLY" }
        QuestTab { id: special; name: "SPECIAL" }
    }

    ScrollList {
        id: list

        objectName: "Quests"
        Layout.fillHeight: true
        maximumHeight: 10000
    }
}
