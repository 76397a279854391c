Building {
    objectName: "TokenShopBuilding"
    type: "TOKEN_SHOP"
}
