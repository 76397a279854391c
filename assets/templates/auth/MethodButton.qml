import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// One way to sign in.
TapArea {
    id: root

    property alias iconSource: icon.source
    // For several in a row.
    property bool compact: false

    Layout.fillWidth: true
    implicitHeight: 58
    pressedScale: 0.97

    Card {
        anchors.fill: parent
        padding: root.compact ? 8 : 12

        RowLayout {
            spacing: root.compact ? 5 : 12

            Icon { id: icon; size: 36 }
            Body { text: root.text; Layout.fillWidth: true }
            Icon { visible: !root.compact; size: 22; source: "icons/chevron_right_dark" }
        }
    }
}
