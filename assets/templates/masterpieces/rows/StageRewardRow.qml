import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One reward stage: its number, its two reward columns, lit once the player's points reach it.
Item {
    id: root

    Layout.fillWidth: true
    implicitHeight: 92

    Script {
        type: "MasterpieceRewardRowView"
        property Item stepNumberText: number.label
        property Item masterpieceRewardMilestoneHighlight: lit
        property Item darkenTier: dark
        property Item progressBar: rail
        property Item itemsParent: regular
        property Item battlePassItemsParent: pass
        property Item divider: divider
    }

    Plate { anchors.fill: parent; radius: 18; minorRadius: 9; color: Theme.white; outline: 2; outlineColor: Theme.edge }
    Plate { id: lit; objectName: "Reached"; anchors.fill: parent; visible: false; radius: 18; minorRadius: 9; color: Theme.pale(Theme.honey); outline: 3; outlineColor: Theme.honey }
    Rectangle { id: rail; x: 2; y: 10; width: 5; height: parent.height - 20; radius: 2.5; visible: false; color: Theme.honey }

    LevelStar { id: number; x: 8; anchors.verticalCenter: parent.verticalCenter; size: 46 }

    RowLayout {
        x: 66
        width: parent.width - 76
        height: parent.height
        spacing: 10

        RowLayout { id: regular; objectName: "Rewards"; spacing: 6 }
        Item { Layout.fillWidth: true }
        Plate {
            Layout.preferredWidth: pass.implicitWidth + 16
            Layout.preferredHeight: 76
            radius: 16
            color: Theme.pale(Theme.lilac)

            Caption { x: 8; y: -8; text: Texts.get("masterpiece.battle_pass"); color: Theme.lilac }
            RowLayout { id: pass; objectName: "BattlePassRewards"; anchors.centerIn: parent; spacing: 6 }
        }
    }

    Rectangle { id: dark; objectName: "Darkened"; anchors.fill: parent; radius: 18; color: Qt.alpha(Theme.ink, 0.28) }
    Rectangle { id: divider; objectName: "LastReached"; x: 12; y: parent.height + 2; width: parent.width - 24; height: 3; radius: 1.5; color: Theme.honey; visible: false }
}
