InfoOverlay {
    topic: "masterpiece"
    icons: ["icons/masterpiece", "icons/leaderboard", "icons/chest"]
}
