import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../services"

Modal {
    id: root

    panelWidth: 440
    tone: Theme.honey
    title: Texts.get("battery_fill_modal_title")
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "BatteryFillModalView"
        property Item currentBatteryText: current
        property Item maxBatteryText: maximum
        property Item fillBatteryText: gain
        property Item rewardedAdButton: ad
    }

    Banner {
        padding: 6

        Item {
            Layout.fillWidth: true
            implicitHeight: 170

            Rays { anchors.centerIn: bolt; size: 170 }
            Icon { id: bolt; x: parent.width / 2 - width - 8; y: 25; size: 120; source: "icons/bolt" }
            Title { id: gain; objectName: "Gain"; x: parent.width / 2; anchors.verticalCenter: bolt.verticalCenter; size: 54; color: Theme.honey }
        }
    }

    StatRow {
        iconSource: "icons/battery_1"
        name: Texts.get("battery_fill_modal_charge")

        RowLayout {
            spacing: 2

            Body { id: current; objectName: "Current" }
            Body { color: Theme.mute; text: "/" }
            Body { id: maximum; objectName: "Maximum"; color: Theme.mute }
        }
    }

    Paragraph { text: Texts.get("battery_fill_modal_info") }

    footer: RewardedAdButton { id: ad; implicitWidth: 260; implicitHeight: 62; onAdRewarded: view.call("OnAdWatched") }
}
