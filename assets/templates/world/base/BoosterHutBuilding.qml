Building {
    objectName: "BoosterHutBuilding"
    badgeTypes: ["CLAIMABLE_EVENT_BOOSTER"]
    type: "BOOSTER_HUT"
}
