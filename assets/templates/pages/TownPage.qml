import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../masterpieces"
import "../progression/research"
import "../world"

MapPage {
    objectName: "TownPage"
    page: "HALVORA"
    cameraType: "CraftMap"
    visible: true
    hasTab: true
    showNavigationArrows: true

    TownOverlays {
        id: overlays

        Script { type: "CheckForNewLandPlotsContinuously" }
    }

    Script {
        type: "HalvoraUIView"
        property Item landPlotsUI: overlays
        property Item playerBaseView: overlays
        property Item eventCountdown: sign
        property Item eventCountdownTitleText: sign.title
        property Item eventCountdownText: sign.countdown
        property Item eventInfoText: sign.info
        property Item liveSign: sign.liveMark
        property Item startStop: sign.countdownMark
        property Item eventDetailsTooltip: sign
    }

    EventSign { id: sign }

    FinishedResearchButton { x: parent.width - width - 14; y: Theme.hudHeight + 16 }
    EventButton { x: 14; y: parent.height - Theme.navigationHeight - height - 18 }
    PrizePoolBanner { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.hudHeight + 76 }

    LandPlotBoosterButton {
        landPlots: overlays
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.navigationHeight + 18 }
    }
}
