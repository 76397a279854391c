import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A boost for an ad. Size it as you like; with `round` and no text it is a disc.
Item {
    id: root

    // MineBoost, BatteryFill, ResearchTimeSkip or LandPlotBooster.
    property string adType: "BatteryFill"
    property string text: round ? "" : Texts.get("ad_button_free")
    property bool round: false

    signal adRewarded(string customData)

    objectName: "RewardedAdButton"
    implicitWidth: round ? implicitHeight : offer.implicitWidth
    implicitHeight: 56
    Layout.alignment: Qt.AlignCenter

    component Look: Button {
        anchors.fill: parent
        tone: Theme.berry
        iconSource: "icons/ad"
    }

    Script {
        id: view

        type: "RewardedAdButtonView"
        property string adType: root.adType
        property Item enabledLook: offer
        property Item disabledLook: spent
    }

    Look { id: offer; objectName: "AdEnabled"; text: root.text; round: root.round; onClicked: view.call("ShowAd") }

    Look {
        id: spent

        objectName: "AdDisabled"
        text: root.text
        round: root.round
        muted: true
        visible: false

        Script { type: "TooltipElement"; property string description: Texts.get("tooltip_element_novideoavailable") }
    }
}
