import QtQuick
import QtQuick.Layouts
import Halvora.Engine

// A scrolling column, or a grid with `columns`. Rows made at run time go under `rows`.
Flickable {
    id: root

    property real spacing: 8
    property alias columns: rows.columns
    // In a modal the list grows with its rows up to this height.
    property real maximumHeight: 420
    // Pixels for each line of the wheel; a notch is three lines.
    property real sensitivity: 20
    readonly property alias rows: rows
    default property alias content: rows.data

    Layout.fillWidth: true
    implicitHeight: Math.min(contentHeight, maximumHeight)
    contentWidth: width
    contentHeight: rows.implicitHeight + 8
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Script { type: "ScrollRectView" }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        enabled: root.contentHeight > root.height
        onWheel: wheel => {
            const wanted = root.contentY - wheel.angleDelta.y / 40 * root.sensitivity
            root.cancelFlick()
            root.contentY = Math.max(0, Math.min(wanted, root.contentHeight - root.height))
        }
    }

    GridLayout {
        id: rows

        y: 4
        width: root.width - (hint.visible ? 9 : 0)
        columns: 1
        rowSpacing: root.spacing
        columnSpacing: root.spacing
    }

    ScrollHint { id: hint; parent: root; view: root; x: root.width - width; y: 4; height: root.height - 8 }
}
