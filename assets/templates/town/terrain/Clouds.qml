import QtQuick
import Halvora.Kit
import Halvora.World
import "../Grid.js" as Grid

// Cloud banks over a column's terraces.
Culled {
    id: root

    readonly property int count: 48
    readonly property real cloudScale: 1.7
    readonly property real sway: 8

    function cloudX(index) {
        return (index % 3 - 1) * 138 + (Math.floor(index / 3) % 2 ? -44 : -12) + Math.sin(index * 7.3) * 12
    }
    function cloudY(index) {
        return Grid.top + 62 + Math.floor(index / 3) * 67 + Math.cos(index * 3.1) * 14
    }

    // Where the banks are drawn as they sway: the clouds, 140 by 64 around their foot, and a pixel for their edges.
    extent: {
        let left = Infinity, right = -Infinity, top = Infinity, bottom = -Infinity
        for (let index = 0; index < count; ++index) {
            left = Math.min(left, cloudX(index))
            right = Math.max(right, cloudX(index))
            top = Math.min(top, cloudY(index))
            bottom = Math.max(bottom, cloudY(index))
        }
        const halfWidth = 70 * cloudScale + sway + 1
        const halfHeight = 32 * cloudScale + 1
        return Qt.rect(left - halfWidth, top - halfHeight, right - left + 2 * halfWidth, bottom - top + 2 * halfHeight)
    }

    Item {
        SequentialAnimation on x {
            running: root.inView && root.visible
            loops: Animation.Infinite

            NumberAnimation { to: root.sway; duration: 4200; easing.type: Easing.InOutSine }
            NumberAnimation { to: -root.sway; duration: 4200; easing.type: Easing.InOutSine }
        }

        Repeater {
            model: root.count

            Prop {
                required property int index

                x: root.cloudX(index)
                y: root.cloudY(index)
                scale: root.cloudScale
                mirror: index % 2 === 0
                source: "scenery/cloud_" + (1 + (index + Math.floor(index / 3)) % 3)
            }
        }
    }
}
