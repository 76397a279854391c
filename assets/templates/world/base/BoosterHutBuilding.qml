Building {
    objectName: "BoosterHutBuilding"
    type: "BOOSTER_HUT"
}
