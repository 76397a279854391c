import QtQuick

// A level on a star.
Icon {
    id: root

    property alias text: label.text
    readonly property alias label: label

    size: 48
    source: "icons/star"

    Body {
        id: label

        objectName: "Level"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.size * 0.03
        width: root.size * 0.46
        size: Math.round(root.size * 0.36)
        horizontalAlignment: Text.AlignHCenter
    }
}
