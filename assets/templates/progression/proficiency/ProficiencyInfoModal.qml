import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."
import "../../town/modals"

Modal {
    title: Texts.get("page_proficiency")
    tone: Theme.lilac
    spacing: 8
    onDismissed: view.call("Close")

    Script {
        id: view
        type: "ProficiencyInfoModal"
        property Item proficiencyRequirement: requirement
        property Item proficiencyNameLevelRenderer: name
        property Item canClaimButton: claim
        property Item cannotClaimButton: notYet
        property Item maxLevelReachedIndicator: max
        property Item infoTextLabel: info
        property Item yieldRenderer: gain
    }
    Script {
        type: "ProficiencyLeaderboardInitializer"
        property Item ownLeaderboardEntry: own
        property Item leaderboardList: board
        property Item resourceNameRenderer: boardName
    }

    Banner {
        padding: 10

        RowLayout {
            spacing: 10

            ProficiencyBadge { size: 108 }
            ColumnLayout {
                Layout.rightMargin: 8
                spacing: 6

                NameAndLevel { id: name; size: 26; color: Theme.white }
                Requirement { id: requirement; dark: true; color: Theme.ink; implicitHeight: 26 }
                Paragraph { id: info; visible: !max.visible; size: 14; lineHeight: 1.15; color: Theme.mist; horizontalAlignment: Text.AlignLeft }
            }
        }
    }
    ModalStat { id: gain; objectName: "Yield"; iconSource: "icons/yield"; name: Texts.get("proficiency.yield") }
    Well {
        padding: 8
        spacing: 2

        Caption { Layout.alignment: Qt.AlignHCenter; text: Texts.get("proficiency.inputs"); color: Theme.mute }
        RowLayout {
            spacing: 12

            InputDiscounts { objectName: "CurrentInputs" }
            Icon { visible: next.visible; size: 24; source: "icons/arrow_right_dark" }
            InputDiscounts { id: next; objectName: "NextInputs"; showNext: true }
        }
    }
    RowLayout {
        spacing: 6

        Icon { size: 28; source: "icons/leaderboard" }
        Body { Layout.fillWidth: true; size: 20; text: Texts.get("proficiency.leaderboard") }
        ResourceName { id: boardName; size: Theme.small; color: Theme.mute }
    }
    ScrollList {
        id: board
        objectName: "Leaderboard"
        Layout.preferredHeight: 232
        spacing: 5

        Script { type: "ProficiencyLeaderboardListView"; property Item rowParent: board.rows }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: own.implicitHeight

        LeaderboardRow { id: own; objectName: "OwnRow"; visible: false; own: true; anchors.fill: parent }
    }

    footer: [
        Spacer {},
        Button { id: claim; objectName: "Claim"; implicitWidth: 260; implicitHeight: 60; text: Texts.get("proficiency.claim_level"); onClicked: view.call("HandleClaimLevelClick") },
        Button { id: notYet; objectName: "NotYet"; implicitWidth: 260; implicitHeight: 60; enabled: false; iconSource: "icons/lock"; text: claim.text },
        MaxLevel { id: max; Layout.topMargin: 12; Layout.bottomMargin: 12 },
        Spacer {}
    ]
}
