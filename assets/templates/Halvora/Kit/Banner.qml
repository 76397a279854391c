import QtQuick

// A dark card for the one thing that a screen features; its text is white.
Card {
    padding: 16
    radius: 30
    minorRadius: 14
    color: Theme.night
    topColor: Theme.dusk
    outlineColor: Theme.ink
    lip: 0
}
