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
    // At the right edge, under the corner arrows and beside the bubbles of the top terrace.
    EventButton { x: parent.width - width - 6; y: Theme.hudHeight + 86 }
    // In the bottom row of controls, where the left arrow stands on the other plots: the event's plot is the first.
    PrizePoolBanner {
        x: (parent.width - Theme.column) / 2 + 8
        anchors { bottom: parent.bottom; bottomMargin: Theme.navigationHeight + 18 }
    }

    // At the focused plot's right side, over the stream: the terraces hold buildings and bubbles all the way across,
    // and their bottom row lies under the control row. On a plot's stop it stands below the first terrace's rates.
    LandPlotBoosterButton { landPlots: overlays; x: (parent.width + Theme.column) / 2 - width; y: Theme.hudHeight + 280 }
}
