import QtQuick
import Halvora.Engine
import Halvora.Kit

TapArea {
    implicitWidth: 80
    implicitHeight: 80
    onClicked: view.call("OnClick")

    Script {
        id: view
        type: "AvailableAvatarView"
        property Item renderer: picture
        property Item ensMarker: ens
        property Item selectionFrame: frame
    }

    Plate { id: frame; objectName: "Selected"; visible: false; anchors.fill: parent; round: true; color: Theme.teal }
    AvatarPicture { id: picture; anchors.centerIn: parent; size: 70 }
    Icon { visible: frame.visible; x: 54; y: 54; size: 28; source: "icons/success" }
    Pill { id: ens; visible: false; x: -2; y: -2; height: 20; text: "ENS"; tone: Theme.lilac }
}
