import QtQuick

// A bare icon with a full touch area.
TapArea {
    id: root

    property alias iconSource: picture.source
    property alias iconSize: picture.size

    pressedScale: 0.85

    Icon { id: picture; anchors.centerIn: parent; size: 28; grey: !root.enabled }
}
