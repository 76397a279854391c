Building {
    objectName: "ProficiencyBuilding"
    type: "PROFICIENCY"
    page: "PROFICIENCY"
}
