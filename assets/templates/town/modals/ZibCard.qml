import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Item {
    id: root

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: 138
    implicitHeight: 176

    component Background: Plate {
        property color tone
        property alias text: rarity.text

        anchors.fill: parent
        visible: false
        radius: 20
        color: Theme.pale(tone)
        topColor: Theme.mix(tone, Theme.white, 0.45)
        outline: 2
        outlineColor: tone

        Caption { id: rarity; anchors.horizontalCenter: parent.horizontalCenter; y: 7 }
    }

    Script {
        type: "ZibCardView"
        property var zibCardConfigs: [
            { rarity: "Common", background: common },
            { rarity: "Rare", background: rare },
            { rarity: "Legendary", background: legendary }
        ]
        property Item oneOfOneBackground: unique
        property Item productionSpeedRenderer: production
        property Item productionAmountText: production.valueLabel
        property Item zibImage: picture
        property Item spinner: spinner
    }

    Background { visible: true; tone: Theme.edge }
    Background { id: common; tone: Theme.stone; text: Texts.get("zib_rarity_common") }
    Background { id: rare; tone: Theme.sky; text: Texts.get("zib_rarity_rare") }
    Background { id: legendary; tone: Theme.honey; text: Texts.get("zib_rarity_legendary") }

    Rays {
        id: unique

        objectName: "OneOfOne"
        anchors.centerIn: picture
        size: 132
    }

    Icon { id: picture; objectName: "Picture"; anchors.horizontalCenter: parent.horizontalCenter; y: 22; size: 106 }
    Icon { visible: unique.visible; x: root.width - 26; y: -6; size: 32; source: "icons/crown" }
    Spinner { id: spinner; anchors.centerIn: picture }

    ModalStat {
        id: production

        x: 7
        y: root.height - height - 7
        width: root.width - 14
        padding: 3
        nameLabel.visible: false
        valueLabel.width: width - 2 * padding - 10
        valueLabel.horizontalAlignment: Text.AlignHCenter
    }
}
