import QtQuick
import QtQuick.Layouts

// A named value with what an upgrade adds to it. What is put inside it goes at the right end.
Card {
    id: root

    property alias iconSource: image.source
    property alias name: nameLabel.text
    property alias value: valueLabel.text
    property alias change: changePill.text
    readonly property alias image: image
    readonly property alias nameLabel: nameLabel
    readonly property alias valueLabel: valueLabel
    readonly property alias changePill: changePill
    default property alias extras: row.data

    padding: 7
    radius: 15
    minorRadius: 8

    RowLayout {
        id: row

        Layout.leftMargin: 5
        Layout.rightMargin: 5
        Layout.minimumHeight: 28
        spacing: 9

        Icon { id: image; visible: source !== ""; size: 28 }
        Body { id: nameLabel; Layout.fillWidth: true }
        Body { id: valueLabel }
        Pill { id: changePill; visible: text !== ""; Layout.minimumWidth: 62; tone: Theme.leaf; pale: true }
    }
}
