Building {
    objectName: "TokenShopBuilding"
    type: "TOKEN_SHOP"
    view: "BuyTokenBuildingView"

    // The token paid with, and the resource bought.
    property string inputSymbol: "DRISK"
    property string outputSymbol: "VORREL"
}
