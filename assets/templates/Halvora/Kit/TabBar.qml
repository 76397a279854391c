import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// Holds Tabs, of which one is checked.
Plate {
    id: root

    default property alias tabs: row.data

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 6
    implicitHeight: 48
    color: Theme.edge

    RowLayout { id: row; x: 3; y: 3; width: root.width - 6; height: root.height - 6; spacing: 2 }
}
