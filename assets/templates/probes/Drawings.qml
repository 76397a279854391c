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

    // Slides as a test moves it. Its last drawing starts well out of view, to the right.
    Item {
        objectName: "Slide"
        y: 560

        Repeater {
            model: 8

            Sprite { required property int index; x: 20 + index * 60; width: 48; height: 48; source: "icons/clay" }
        }
        Sprite { x: 760; width: 64; height: 64; source: "map/grass" }
    }
}
