InfoOverlay {
    topic: "proficiency"
    icons: ["icons/clay", "icons/proficiency", "icons/yield"]
}
