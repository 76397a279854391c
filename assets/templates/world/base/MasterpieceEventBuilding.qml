Building {
    objectName: "MasterpieceEventBuilding"
    type: "MASTERPIECE_EVENT"
    page: "MASTERPIECE_MAP"
    view: "MasterpieceEventBuildingView"
}
