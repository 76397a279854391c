import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// A camera on its own over a small meadow: drag to pan and let go to glide, roll the wheel to zoom. The view's
// corners on the ground and the bounds are drawn over it.
Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.grass

    Script { type: "TestSceneInput" }
    Script { type: "CameraTestScene"; property Item view: camera; property vector3d boundsSize: Qt.vector3d(14, 0, 16) }

    Camera {
        id: camera

        Script {
            type: "CameraTestView"
            property vector3d cameraStartPosition: Qt.vector3d(0, 0, 0)
            property vector3d cameraStartRotation: Qt.vector3d(45, 0, 0)
            property real minOrthographicSize: 3
            property real maxOrthographicSize: 9
            property real minUISize: 0.6
            property real maxUISize: 1.2
            property Item gizmos: gizmos
        }

        // Fourteen by sixteen units of ground: 1400 by 1131 pixels around the origin.
        Sprite { x: -700; y: -566; z: -1000; width: 1400; height: 1131; source: "terrain/grass"; mode: Sprite.Tile }

        Repeater {
            model: [
                { x: -450, y: -180, source: "buildings/workshop_2" }, { x: 0, y: -60, source: "buildings/research_center_3" },
                { x: 420, y: 150, source: "buildings/vault_1" }, { x: -250, y: 220, source: "factories/clay" },
                { x: 250, y: -250, source: "factories/earth" }
            ]

            Prop { x: modelData.x; y: modelData.y; source: modelData.source }
        }

        Repeater {
            model: 12

            Prop {
                x: -640 + (index % 6) * 250 + (index > 5 ? 120 : 0)
                y: index > 5 ? 480 : -480
                source: index % 3 === 0 ? "scenery/pine" : index % 3 === 1 ? "scenery/tree" : "scenery/blossom"
            }
        }
    }

    Canvas {
        id: gizmos

        property var view: []
        property var bounds: []

        anchors.fill: parent
        onViewChanged: requestPaint()
        onBoundsChanged: requestPaint()
        onPaint: {
            const context = getContext("2d");
            context.reset();
            // Screen points as x, y pairs, with y up.
            const line = (points, colour) => {
                if (points.length < 4)
                    return;
                context.strokeStyle = colour;
                context.lineWidth = 3;
                context.beginPath();
                context.moveTo(points[0], height - points[1]);
                for (let index = 2; index + 1 < points.length; index += 2)
                    context.lineTo(points[index], height - points[index + 1]);
                context.stroke();
            };
            line(bounds, Theme.coral);
            line(view, Theme.honey);
        }
    }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 460

        Body { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("test_camera_hint") }
    }
}
