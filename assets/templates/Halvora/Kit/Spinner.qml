import QtQuick

Icon {
    id: root

    size: 44
    source: "icons/spinner"

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
}
