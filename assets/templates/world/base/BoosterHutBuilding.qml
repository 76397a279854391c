Building {
    id: root

    // Whether the event's booster has been claimed.
    property bool claimed: false

    objectName: "BoosterHutBuilding"
    badgeTypes: ["CLAIMABLE_EVENT_BOOSTER"]
    type: "BOOSTER_HUT"
    view: "EventBoosterHutBuildingView"
    sprite.source: claimed ? "buildings/booster_hut_active" : "buildings/booster_hut"
}
