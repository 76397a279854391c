Building {
    objectName: "VaultBuilding"
    type: "VAULT"
    page: "VAULT"
}
