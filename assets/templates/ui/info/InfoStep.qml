import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// Holds its place in the column while its card waits to pop in.
Item {
    id: root

    property alias iconSource: tile.iconSource
    property alias text: label.text
    readonly property alias card: card

    Layout.fillWidth: true
    implicitHeight: 118

    Card {
        id: card

        anchors.fill: parent
        radius: 30
        minorRadius: 14
        color: Theme.cream
        lip: 5

        RowLayout {
            spacing: 14

            IconTile { id: tile; size: 80 }
            Paragraph { id: label; Layout.preferredHeight: 88; lineHeight: 1.25; horizontalAlignment: Text.AlignLeft }
        }
    }
}
