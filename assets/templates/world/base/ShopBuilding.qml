Building {
    objectName: "ShopBuilding"
    type: "SHOP"
    page: "SHOP"
    view: "ShopBuildingView"
}
