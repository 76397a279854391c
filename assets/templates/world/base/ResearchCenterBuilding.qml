Building {
    objectName: "ResearchCenterBuilding"
    type: "RESEARCH_CENTER"
    page: "RESEARCH"
    tutorialStates: ["OPEN_UPGRADE_RESEARCH_MODAL"]
}
