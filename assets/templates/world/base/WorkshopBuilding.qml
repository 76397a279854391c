Building {
    objectName: "WorkshopBuilding"
    badgeTypes: ["WORKSHOP"]
    type: "WORKSHOP"
    page: "WORKSHOP"
}
