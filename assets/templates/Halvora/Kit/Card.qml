import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// A white card around a column. A tone marks it: Leaf for ready, Teal for selected, Honey for boosted.
Plate {
    id: root

    property color tone: "transparent"
    property real padding: 12
    property alias spacing: column.spacing
    default property alias content: column.data

    Layout.fillWidth: true
    implicitWidth: column.implicitWidth + 2 * padding
    implicitHeight: column.implicitHeight + 2 * padding + lip
    radius: 18
    minorRadius: 9
    color: tone.a > 0 ? Theme.pale(tone) : Theme.white
    outline: 2
    outlineColor: tone.a > 0 ? tone : Theme.edge
    lip: 3
    lipColor: outlineColor

    ColumnLayout {
        id: column

        x: root.padding
        y: (root.height - root.lip - height) / 2
        width: root.width - 2 * root.padding
        spacing: 8
    }
}
