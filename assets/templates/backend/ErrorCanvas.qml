import QtQuick

// The parent of error modals, above the loading canvas and the busy overlay.
Item {
    anchors.fill: parent
    z: 1000
}
