import QtQuick
import Halvora.Graphics

// Used by the drawings' tests: sprites on a plain ground, one with much clear space around its drawing.
Rectangle {
    anchors.fill: parent
    color: "#FFF7E6"

    Sprite { objectName: "Grass"; x: 40; y: 60; width: 128; height: 128; source: "map/grass" }
    Sprite { x: 230; y: 310; width: 96; height: 96; source: "icons/clay"; mirror: true }

    // Out of view until a test moves it. The sprite inside learns of a move only from its place on the screen.
    Item {
        objectName: "Lift"
        x: 2000
        y: 60
        transformOrigin: Item.TopLeft

        Item { Sprite { width: 64; height: 64; source: "icons/clay" } }
    }
}
