Building {
    objectName: "VaultBuilding"
    badgeTypes: ["VAULT"]
    type: "VAULT"
    page: "VAULT"
}
