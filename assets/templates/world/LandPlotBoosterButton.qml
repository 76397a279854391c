import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../services"

// A disc with its name on a tag below, and while a boost runs its time left there instead: narrow enough to stand
// over the stream at a plot's side, clear of the buildings and their bubbles.
Item {
    id: root

    // The item with the town's LandPlotsUIView.
    required property Item landPlots

    objectName: "LandPlotBooster"
    width: 72
    height: offer.height + tag.height - 8

    Script {
        type: "LandPlotBoosterButtonView"
        property Item landPlotBoosterAdButton: offer
        property Item boostedState: boosted
        property Item boosterProgress: progress
        property Item landPlotsUI: root.landPlots
        property Item canvas: canvas
    }

    Item {
        id: canvas

        anchors.fill: parent
        visible: false

        RewardedAdButton {
            id: offer

            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            round: true
            adType: "LandPlotBooster"
        }

        Pill {
            id: tag

            objectName: "Name"
            anchors { horizontalCenter: parent.horizontalCenter; top: offer.bottom; topMargin: -8 }
            height: 24
            visible: offer.visible
            tone: Theme.berry
            text: Texts.get("land_plot.boost")
        }

        Item {
            id: boosted

            objectName: "Boosted"
            anchors.fill: parent
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 4; size: 44; source: "icons/boost" }
            ProgressBar {
                id: progress

                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: offer.height - 8 }
                width: parent.width
                height: 24
                dark: true
                tone: Theme.berry
            }
        }
    }
}
