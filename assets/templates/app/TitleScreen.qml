import QtQuick
import Halvora.Kit

// The meadow and the logo. Nothing behind it can be reached.
Item {
    id: root

    anchors.fill: parent

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
    Sprite { anchors.fill: parent; source: "brand/backdrop"; mode: Sprite.Crop }
    Sprite { anchors.horizontalCenter: parent.horizontalCenter; y: root.height * 0.12; width: 400; height: 170; source: "brand/logo" }
}
