import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The head of a progression page: its building, a line about it, and whatever is put inside.
Banner {
    id: root

    property alias building: picture.source
    property alias text: label.text
    default property alias details: column.data

    padding: 10

    RowLayout {
        spacing: 8

        Item {
            implicitWidth: 124
            implicitHeight: 108

            Rays { anchors.centerIn: parent; size: 128; opacity: 0.45 }
            Sprite { id: picture; x: 2; y: -6; width: 120; height: 127 }
        }
        ColumnLayout {
            id: column
            Layout.rightMargin: 10
            spacing: 8

            Paragraph { id: label; size: Theme.small; lineHeight: 1.2; color: Theme.mist; horizontalAlignment: Text.AlignLeft }
        }
    }
}
