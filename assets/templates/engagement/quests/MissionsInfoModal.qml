import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A quest's own words, with the way to where it is played, or the rank that it waits for.
Modal {
    id: root

    tone: Theme.lilac
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "MissionsInfoModalView"
        property Item titleText: root.titleLabel
        property Item descriptionText: description
        property Item actionLinkButton: goThere
        property Item requiredRankInfo: required
        property Item requiredRankBadgeView: badge
    }

    Paragraph { id: description; objectName: "Description" }

    RowLayout {
        id: required

        objectName: "RequiredRank"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 10

        Small { text: Texts.get("quests.required_rank") }
        Item {
            id: badge

            implicitWidth: 56
            implicitHeight: 56

            Script { type: "NextRankBadgeView"; property Item icon: rankIcon; property Item subRankText: rankSub }
            Icon { id: rankIcon; anchors.centerIn: parent; size: 56 }
            Body { id: rankSub; anchors.right: parent.right; anchors.bottom: parent.bottom; outlined: true; color: Theme.white }
        }
    }

    footer: Button {
        id: goThere

        objectName: "GoThere"
        Layout.minimumWidth: 220
        tone: Theme.sky
        text: Texts.get("quests.go_there")
        onClicked: view.call("GoThereCallback")
    }
}
