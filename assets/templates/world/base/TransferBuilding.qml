Building {
    objectName: "TransferBuilding"
    type: "TRANSFER"
    page: "TRANSFER"
}
