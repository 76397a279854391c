import QtQuick
import QtQuick.Layouts

// A speech bubble that points down at something.
Card {
    Layout.fillWidth: false
    padding: 8
    spacing: 2
    radius: 20
    minorRadius: 20
    color: Theme.cream
    outlineColor: Theme.ink
    lip: 0
    tail: 9
    shadow: 3
}
