Building {
    objectName: "MasterpieceBuilding"
    type: "MASTERPIECE"
    page: "MASTERPIECE_MAP"
    view: "MasterpieceBuildingView"
    tutorialStates: ["OPEN_MASTERPIECE_MODAL"]
}
