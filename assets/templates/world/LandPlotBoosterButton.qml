import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../services"

Item {
    id: root

    // The item with the town's LandPlotsUIView.
    required property Item landPlots

    objectName: "LandPlotBooster"
    width: 150
    height: 48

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

        RewardedAdButton { id: offer; anchors.fill: parent; adType: "LandPlotBooster"; text: Texts.get("land_plot.boost") }

        Item {
            id: boosted

            objectName: "Boosted"
            anchors.fill: parent
            visible: false

            ProgressBar { id: progress; x: 26; y: 10; width: parent.width - x; height: 28; dark: true; tone: Theme.berry }
            Icon { y: 2; size: 44; source: "icons/boost" }
        }
    }
}
