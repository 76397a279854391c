import QtQuick
import QtQuick.Layouts

// A heading with a rule after it.
RowLayout {
    property alias text: label.text
    readonly property alias label: label

    Layout.fillWidth: true
    spacing: Theme.gap

    Body { id: label; size: 20 }
    Rectangle { Layout.fillWidth: true; implicitHeight: 2; radius: 1; color: Theme.edge }
}
