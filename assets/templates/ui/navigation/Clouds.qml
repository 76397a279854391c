import QtQuick
import Halvora.Engine
import Halvora.Kit

// Two banks of cloud that close over one map and open on the next.
Item {
    id: root

    property real cover: 0

    objectName: "Clouds"
    anchors.fill: parent

    Script {
        type: "WorldTransitionView"
        property Item animator: root
        property string cameraTransitionInCurve: "InQuad"
        property string cameraTransitionOutCurve: "OutCubic"
        property real cameraTransitionDuration: 0.55
        property real cameraTransitionSizeDelta: 1.2
        property real cloudTransitionInNormalizedDelay: 0.1
    }

    MouseArea { anchors.fill: parent; visible: root.cover > 0 }

    Repeater {
        model: [-1, 1]

        Item {
            id: bank

            required property int modelData

            x: root.width / 2 + modelData * (1 - root.cover) * (root.width / 2 + 300)
            visible: root.cover > 0

            Rectangle { x: bank.modelData < 0 ? -width : 0; width: root.width / 2; height: root.height; color: Theme.mist }

            Repeater {
                model: Math.ceil(root.height / 110) + 1

                Sprite {
                    required property int index

                    x: -width / 2 + bank.modelData * (index % 2 === 0 ? -50 : 40)
                    y: index * 110 - 120 + bank.modelData * 28
                    width: 460
                    height: 210
                    tint: [Theme.white, Theme.mix(Theme.white, Theme.sky, 0.12), Theme.mix(Theme.white, Theme.lilac, 0.12)][index % 3]
                    mirror: bank.modelData > 0
                    source: "scenery/cloud_" + (index % 3 + 1)
                }
            }
        }
    }

    NumberAnimation { objectName: "TransitionIn"; target: root; property: "cover"; to: 1; duration: 440; easing.type: Easing.OutQuad }
    NumberAnimation { objectName: "TransitionOut"; target: root; property: "cover"; to: 0; duration: 480; easing.type: Easing.InQuad }
}
