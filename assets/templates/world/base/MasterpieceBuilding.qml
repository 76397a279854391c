Building {
    objectName: "MasterpieceBuilding"
    type: "MASTERPIECE"
    page: "MASTERPIECE_MAP"
    tutorialStates: ["OPEN_MASTERPIECE_MODAL"]
}
