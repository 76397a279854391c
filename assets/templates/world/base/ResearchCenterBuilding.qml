Building {
    objectName: "ResearchCenterBuilding"
    type: "RESEARCH_CENTER"
    page: "RESEARCH"
}
