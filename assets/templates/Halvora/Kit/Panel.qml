import QtQuick

// A cream panel that stands on art or on the dimmed scene.
Card {
    id: root

    padding: Theme.margin
    spacing: Theme.gap
    radius: 34
    minorRadius: 16
    color: Theme.cream
    outline: 2.5
    outlineColor: Theme.ink
    lip: 6
    lipColor: Theme.edge

    MouseArea { parent: root; z: -1; anchors.fill: parent }
}
