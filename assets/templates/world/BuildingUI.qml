import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../engagement"

// Over a building of the base: its name and level, and the panel that restores its ruin.
Item {
    id: root

    // The name of its BuildingType.
    property string buildingType

    Script {
        type: "BuildingUIView"
        property Item buildingLevelRenderer: level
        property Item restoreBuildingContainer: restore
        property Item upgradeIndicator: upgrade
        property Item upgradeButton: price
        property Item tutorialPointer: pointer
        property Item badgeContainer: badge
    }

    Item {
        id: badge

        objectName: "Badge"
        x: root.width - 30
        y: 4
        width: dot.implicitWidth
        height: dot.implicitHeight

        Script { type: "BadgeTypesProviderInitializer" }
        Script { type: "BadgeView"; property Item badgeObject: dot; property Item badgeCountText: dot.label }

        RedDot { id: dot; objectName: "Dot"; text: label.text }
    }

    TutorialPointer { id: pointer; x: root.width / 2; y: root.height * 0.3 }

    Pill {
        objectName: "Name"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 10 }
        height: 24
        text: root.buildingType === "" ? "" : Texts.get("base_sign." + root.buildingType)
    }

    LevelStar {
        id: level

        x: -4
        y: 8
        size: 42
        visible: false

        Script { type: "LevelRenderer"; property Item levelText: level.label }
    }

    Plate {
        id: upgrade

        objectName: "UpgradeIndicator"
        x: parent.width - 36
        width: 32
        height: 32
        visible: false
        round: true
        color: Theme.white
        outline: 2
        outlineColor: Theme.ink

        SequentialAnimation on y {
            running: upgrade.visible && root.parent.inView
            loops: Animation.Infinite

            NumberAnimation { from: 14; to: 10; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 14; duration: 700; easing.type: Easing.InOutSine }
        }

        Icon { anchors.centerIn: parent; size: 26; source: "icons/up" }
    }

    Bubble {
        id: restore

        objectName: "RestorePanel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -34 }
        width: 140
        visible: false

        Small { Layout.alignment: Qt.AlignHCenter; text: Texts.get("player_base.restore") }

        RowLayout {
            objectName: "LevelMissing"
            Layout.alignment: Qt.AlignHCenter

            Script { type: "UpgradeBuildingDisableStateView"; property Item levelToUpgradeText: required.label }

            Icon { size: 30; source: "icons/lock" }
            LevelStar { id: required; size: 42 }
        }

        Button {
            id: price

            objectName: "RestoreButton"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            tone: Theme.honey
            sound: "build"

            Script { type: "UpgradeBuildingEnableStateView" }

            ResourceAmount { opacityOnEmpty: 1; size: 28; label.color: Theme.white }
        }
    }
}
