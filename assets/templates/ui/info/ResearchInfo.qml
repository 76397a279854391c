InfoOverlay {
    topic: "research"
    icons: ["icons/flask", "icons/clock", "icons/factory"]
}
