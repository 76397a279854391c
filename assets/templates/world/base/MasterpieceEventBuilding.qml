Building {
    objectName: "MasterpieceEventBuilding"
    badgeTypes: ["MASTERPIECE_REWARDS"]
    type: "MASTERPIECE_EVENT"
    page: "MASTERPIECE_MAP"
    view: "MasterpieceEventBuildingView"
}
