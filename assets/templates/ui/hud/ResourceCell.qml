import QtQuick
import Halvora.Engine
import Halvora.Kit

// One resource of the HUD's bar.
TapArea {
    id: root

    property bool isEvent: false

    width: 94
    height: 36
    onClicked: view.call("HandleClick")

    Script { type: "ResourceRenderer"; property Item image: image; property Item amountText: amount; property Item animator: root }
    Script { id: view; type: "AccountResourceView" }
    Script { type: "ResourceSpawnerTarget" }

    Plate { anchors.fill: parent; anchors.margins: 3; visible: root.isEvent; round: true; color: Theme.mix(Theme.berry, Theme.cream, 0.78) }
    Rectangle { x: root.width - 1; y: 10; width: 2; height: 16; radius: 1; color: Theme.edge }
    Icon { id: image; objectName: "Icon"; x: 4; y: 2; size: 32 }
    Body { id: amount; objectName: "Amount"; x: 38; width: root.width - x - 4; height: root.height; size: 17 }

    NumberAnimation { objectName: "Flash"; target: image; property: "scale"; from: 1.35; to: 1; duration: Theme.openTime }
}
