InfoOverlay {
    topic: "bank"
    icons: ["icons/deposit", "icons/coin", "icons/withdraw"]
}
