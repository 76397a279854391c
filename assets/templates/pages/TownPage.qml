import Halvora.Widgets

MapPage {
    objectName: "TownPage"
    page: "HALVORA"
    cameraType: "CraftMap"
    visible: true
    hasTab: true
    hasCanvas: true
    showNavigationArrows: true
}
