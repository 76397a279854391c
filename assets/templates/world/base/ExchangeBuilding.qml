Building {
    objectName: "ExchangeBuilding"
    type: "EXCHANGE"
    page: "EXCHANGE"
    view: "ExchangeBuildingView"
}
