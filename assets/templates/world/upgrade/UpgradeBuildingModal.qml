import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

Modal {
    id: root

    component Look: Item {
        id: look

        property real zoom: 1

        y: parent.height - 44

        Script { type: "BuildingLevelDefinitionRenderer"; property Item buildingImage: picture; property Item buildingLevelText: star.label }

        Sprite { id: picture; x: -72 * look.zoom; y: -112 * look.zoom; width: 144 * look.zoom; height: 152 * look.zoom }
        LevelStar { id: star; x: -74 * look.zoom; y: -104 * look.zoom; size: 50 }
    }

    component Face: CostButton {
        id: face

        anchors.centerIn: parent
        width: Math.max(implicitWidth, 300)
        text: Texts.get("town_upgrade")
        costIcon: ""
        cost: Texts.get("upgrade_building_free")

        Script {
            type: "ResourceRenderer"
            property Item image: face.costImage
            property Item amountText: face.costLabel
            property real opacityOnEmpty: 1
        }

        Script { type: "ResourceButtonView" }
    }

    onDismissed: view.call("Close")

    Script {
        id: view

        type: "UpgradeBuildingModalView"
        property Item buildingNameText: root.titleLabel
        property Item buildingLevelCurrent: current
        property Item buildingLevelNext: next
        property Item perksGrid: grid
        property Item perksVerticalList: list
        property Item upgradeSubtitle: subtitle
        property Item lockedButton: lacking
        property Item resourceButtonView: upgrade
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 196

        Sprite { anchors.fill: parent; source: "brand/modal_scene"; mode: Sprite.Crop; radius: 20 }
        Rays { x: next.x - width / 2; y: 4; size: 188 }
        Look { id: current; objectName: "CurrentLevel"; x: 104 }
        Icon { x: 180; y: 88; size: 48; source: "icons/arrow_right" }
        Look { id: next; objectName: "NextLevel"; x: 326; zoom: 1.25 }
    }

    Paragraph { id: subtitle; objectName: "Subtitle"; visible: false }
    RowLayout { id: grid; objectName: "PerksGrid"; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; visible: false }
    ColumnLayout { id: list; objectName: "PerksList"; visible: false; spacing: 6 }

    footer: Item {
        Layout.fillWidth: true
        implicitHeight: 66

        Item {
            anchors.fill: parent

            Script { type: "UpgradeBuildingEnableStateView" }

            Face { id: upgrade; objectName: "Upgrade"; sound: "upgrade"; onClicked: view.call("Upgrade") }
            TutorialPointer { parent: upgrade; x: upgrade.width - 8; y: upgrade.height / 2; direction: "left"; states: ["UPGRADE_RESEARCH_CENTER"] }

            Face {
                id: lacking

                objectName: "UpgradeDisabled"
                muted: true
                sound: "error"
                costLabel.color: Theme.mix(Theme.coral, Theme.white, 0.25)

                Script { type: "TriggerTextHintView"; property string message: Texts.get("area_view_not_enough_resources") }
            }
        }

        Well {
            objectName: "LevelNeeded"
            anchors.fill: parent

            Script { type: "UpgradeBuildingDisableStateView"; property Item levelToUpgradeText: level }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false

                Icon { source: "icons/lock" }
                Body { text: Texts.get("upgrade_building_level_needed") }
                Body { id: level }
            }
        }
    }
}
