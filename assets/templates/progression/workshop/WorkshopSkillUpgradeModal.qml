import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import ".."

Modal {
    tone: Theme.wood
    title: Texts.get("workshop.modal_title")
    onDismissed: view.call("Close")

    component Price: CostButton {
        implicitWidth: 300
        text: Texts.get("workshop.upgrade")
        costIcon: "icons/skill_point"
    }

    Script {
        id: view
        type: "WorkshopSkillUpgradeModal"
        property Item factoryImage: factory
        property Item nameRenderer: name
        property Item resourceRenderer: glyph
        property Item stars: stars
        property Item maxLevelIndicator: crown
        property var speedBonusTexts: [speed.valueLabel]
        property Item bonusDeltaText: speed.changePill
        property Item upgradeButton: buttons
    }

    Sprite {
        Layout.fillWidth: true
        Layout.preferredHeight: 196
        radius: 18
        source: "brand/modal_scene"

        Sprite { id: factory; x: 220 - width / 2; y: 150 - height * 112 / 152; width: 180; height: 190 }
        Plate {
            x: 286
            y: 124
            width: 56
            height: 56
            round: true
            color: Theme.cream
            outline: 2

            ResourceGlyph { id: glyph; anchors.centerIn: parent; size: 44 }
        }
        MaxLevel { id: crown; objectName: "Crown"; x: parent.width - width - 12; y: 12 }
    }
    RowLayout {
        ResourceName { id: name; Layout.fillWidth: true; size: 36 }
        StarRow { id: stars; count: 3; size: 40 }
    }
    StatRow {
        id: speed
        objectName: "Speed"
        iconSource: "icons/speed"
        name: Texts.get("workshop.speed")
    }
    StatRow {
        objectName: "Time"
        iconSource: "icons/clock"
        name: Texts.get("workshop.time_saved")

        Script {
            type: "WorkshopSkillTimeReductionView"
            property Item currentLabel: now
            property Item nextLabel: next
            property Item arrow: arrow
            property color nominalColor: Theme.ink
            property color maxedOutColor: Theme.shade(Theme.honey)
        }

        Body { id: now }
        Icon { id: arrow; objectName: "Arrow"; anchors.verticalCenter: parent.verticalCenter; size: 22; source: "icons/arrow_right_dark" }
        Body { id: next; color: Theme.good }
    }
    SkillPoints { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 4 }

    footer: RowLayout {
        id: buttons

        Script {
            type: "UpgradeButtonView"
            property Item enabledButton: buy
            property Item disabledButton: tooDear
            property Item maxLevel: mastered
            property var amountLabels: [buy.costLabel, tooDear.costLabel]
        }

        Spacer {}
        Price { id: buy; objectName: "Buy"; onClicked: view.call("HandleButtonClicked") }
        Price { id: tooDear; objectName: "TooDear"; enabled: false }
        Heading { id: mastered; objectName: "Mastered"; Layout.preferredHeight: 66; text: Texts.get("workshop.mastered"); color: Theme.night }
        Spacer {}
    }
}
