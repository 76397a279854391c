import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// A button with its price on a darker inlay.
Button {
    id: root

    property alias costIcon: costIcon.source
    property alias cost: costLabel.text
    readonly property alias costImage: costIcon
    readonly property alias costLabel: costLabel

    implicitHeight: 66

    Plate {
        Layout.leftMargin: root.text === "" ? 0 : 6
        implicitWidth: price.implicitWidth + 22
        implicitHeight: Math.round(root.height * 0.56)
        color: root.text === "" ? "transparent" : Theme.shade(root.shownTone)

        RowLayout {
            id: price

            anchors.centerIn: parent
            spacing: 5

            Icon { id: costIcon; source: "icons/coin"; size: Math.round(root.height * 0.45) }
            Outlined { id: costLabel; size: Math.round(root.textSize * 0.88) }
        }
    }
}
