import Halvora.Widgets

MapPage {
    objectName: "MasterpieceMapPage"
    page: "MASTERPIECE_MAP"
    cameraType: "MasterpieceMap"
}
