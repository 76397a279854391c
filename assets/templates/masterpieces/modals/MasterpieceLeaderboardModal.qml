import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../rows"

// A masterpiece's ranking, what the player has given, and for the build under way the way to give more.
Modal {
    id: root

    objectName: "MasterpieceLeaderboardModal"
    title: Texts.get("masterpiece.leaderboard_title")
    tone: Theme.honey
    spacing: 8
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "MasterpieceLeaderboardModalView"
        property real autoScrollDuration: 0.6
        property real autoScrollDelay: 0.25
        property string autoScrollAnimationCurve: "OutCubic"
        property Item leaderboardView: board
        property Item resourceList: given
        property Item spentItemsSection: spent
        property Item playerEntry: own
        property Item masterpieceProgress: progress
        property Item completedMasterpieceProgress: done
        property Item masterpieceName: name
        property Item scrollRect: board
        property Item spendButton: contribute
    }

    Heading { id: name; objectName: "Name"; Layout.alignment: Qt.AlignHCenter }
    LabelBar { id: progress; objectName: "Progress"; tone: Theme.honey }
    Pill {
        id: done

        objectName: "Completed"
        Layout.alignment: Qt.AlignHCenter
        visible: false
        tone: Theme.leaf
        iconSource: "icons/check"
        text: Texts.get("masterpiece.completed")
    }

    ScrollList {
        id: board

        objectName: "Leaderboard"
        Layout.preferredHeight: 330
        maximumHeight: 330
        spacing: 5
        onMovementStarted: view.call("OnPointerDown")

        Script { type: "MasterpieceLeaderboardView"; property Item rowParent: board.rows }
    }

    ColumnLayout {
        id: spent

        objectName: "SpentItems"
        spacing: 4

        RowLayout {
            spacing: 8

            Caption { text: Texts.get("masterpiece.you_gave"); color: Theme.mute }
            RowLayout { id: given; objectName: "Given"; spacing: 8; Script { type: "ResourceListView" } }
        }
        LeaderboardRow { id: own; objectName: "OwnRow"; visible: false; own: true }
    }

    footer: [
        Button {
            id: contribute

            objectName: "Contribute"
            implicitWidth: 240
            implicitHeight: 60
            tone: Theme.leaf
            iconSource: "icons/plus"
            text: Texts.get("masterpiece.contribute")
            onClicked: view.call("OpenSpendModal")
        }
    ]
}
