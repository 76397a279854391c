import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// The maps, and the one camera that looks at them.
Rectangle {
    objectName: "HalvoraCamera"
    anchors.fill: parent
    color: Theme.grass

    Script {
        type: "CameraView"
        property Item camera: camera
        property var cameraSetups: [
            { type: "UI" },
            { type: "CraftMap" },
            { type: "EventMap" },
            { type: "MasterpieceMap" },
            { type: "GlobalWorldMap" }
        ]
    }

    Camera { id: camera }
}
