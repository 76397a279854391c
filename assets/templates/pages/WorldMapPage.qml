import Halvora.Widgets

MapPage {
    objectName: "WorldMapPage"
    page: "GLOBAL_WORLD_MAP"
    cameraType: "GlobalWorldMap"
    hasTab: true
}
