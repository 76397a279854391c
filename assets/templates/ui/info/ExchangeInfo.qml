InfoOverlay {
    topic: "exchange"
    icons: ["icons/swap", "icons/trend_up", "icons/history"]
}
