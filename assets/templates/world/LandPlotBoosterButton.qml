import QtQuick
import Halvora.Engine
import Halvora.Graphics
import Halvora.Kit
import Halvora.Widgets
import "../services"

// A disc with its name on a tag below, and while a boost runs its time left there instead: as narrow as the stream at
// a plot's side, right of the storages' rates, so that it covers no building or bubble however the map lies.
Item {
    id: root

    // The item with the town's LandPlotsUIView.
    required property Item landPlots

    objectName: "LandPlotBooster"
    width: 50
    height: offer.height + tag.height - 6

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
            width: 44
            height: 44
            round: true
            adType: "LandPlotBooster"
        }

        Plate {
            id: tag

            objectName: "Name"
            anchors { horizontalCenter: parent.horizontalCenter; top: offer.bottom; topMargin: -6 }
            width: parent.width
            height: 20
            visible: offer.visible
            round: true
            color: Theme.berry

            Label {
                anchors.fill: parent
                size: 12
                color: Theme.white
                horizontalAlignment: Text.AlignHCenter
                text: Texts.get("land_plot.boost")
            }
        }

        Item {
            id: boosted

            objectName: "Boosted"
            anchors.fill: parent
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 44; source: "icons/boost" }
            ProgressBar {
                id: progress

                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: offer.height - 6 }
                width: parent.width
                height: 20
                dark: true
                tone: Theme.berry
            }
        }
    }
}
