Building {
    objectName: "WorkshopBuilding"
    type: "WORKSHOP"
    page: "WORKSHOP"
}
