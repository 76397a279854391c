import QtQuick
import Halvora.Engine
import Halvora.Kit

// A portrait that an AvatarRenderer fills.
AvatarFrame {
    id: root

    Script { type: "AvatarRenderer"; property Item image: root.image; property Item imageLoader: loader }

    Spinner { id: loader; visible: false; anchors.centerIn: parent; size: root.size / 2 }
}
