InfoOverlay {
    topic: "workshop"
    icons: ["icons/xp", "icons/hammer", "icons/speed"]
}
