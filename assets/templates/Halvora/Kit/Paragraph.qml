import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// Running text that takes the width of its column.
Label {
    Layout.fillWidth: true
    size: Theme.body
    color: Theme.night
    wrap: true
    lineHeight: 1.35
    horizontalAlignment: Text.AlignHCenter
}
