Building {
    objectName: "ProficiencyBuilding"
    badgeTypes: ["PROFICIENCY"]
    type: "PROFICIENCY"
    page: "PROFICIENCY"
}
