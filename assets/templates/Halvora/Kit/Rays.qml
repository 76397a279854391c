import QtQuick

// Turns slowly behind a reward.
Icon {
    id: root

    size: 300
    source: "brand/rays"

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 24000; loops: Animation.Infinite }
}
