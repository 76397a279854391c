import QtQuick
import Halvora.Engine
import Halvora.Kit

// A picture from an address.
Item {
    id: root

    readonly property alias image: image

    implicitWidth: 96
    implicitHeight: 96

    Script { type: "URLImageRenderer"; property Item image: image; property Item imageLoader: loader }

    Sprite { id: image; objectName: "Image"; anchors.fill: parent }
    Spinner { id: loader; objectName: "Loader"; visible: false; anchors.centerIn: parent; size: Math.min(44, root.height * 0.6) }
}
