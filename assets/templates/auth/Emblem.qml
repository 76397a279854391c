import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// The picture at the top of a short message.
IconTile {
    property color tone: Theme.teal

    size: 104
    color: Theme.mix(tone, Theme.cream, 0.75)
    Layout.alignment: Qt.AlignHCenter
}
