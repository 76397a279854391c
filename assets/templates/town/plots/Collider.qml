import QtQuick

// The box that takes the taps of a building whose foot is its parent's origin.
Item {
    objectName: "Collider"
    x: -width / 2
    y: 24 - height
    width: 112
    height: 120
}
