Building {
    objectName: "MasterpieceBuilding"
    badgeTypes: ["MASTERPIECE_REWARDS"]
    type: "MASTERPIECE"
    page: "MASTERPIECE_MAP"
    view: "MasterpieceBuildingView"
    tutorialStates: ["OPEN_MASTERPIECE_MODAL"]
}
