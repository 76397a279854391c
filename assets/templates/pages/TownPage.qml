import Halvora.Kit
import Halvora.Widgets
import "../progression/research"

MapPage {
    objectName: "TownPage"
    page: "HALVORA"
    cameraType: "CraftMap"
    visible: true
    hasTab: true
    hasCanvas: true
    showNavigationArrows: true

    FinishedResearchButton { x: 14; y: Theme.hudHeight + 16 }
}
