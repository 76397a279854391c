import QtQuick
import Halvora.Kit
import Halvora.World
import "../Grid.js" as Grid

// Cloud banks over a column's terraces.
Culled {
    id: root

    extent: Qt.rect(-Grid.columnWidth / 2 - 40, Grid.top - 40, Grid.columnWidth + 80, -Grid.top + 80)

    Item {
        SequentialAnimation on x {
            running: root.inView && root.visible
            loops: Animation.Infinite

            NumberAnimation { to: 8; duration: 4200; easing.type: Easing.InOutSine }
            NumberAnimation { to: -8; duration: 4200; easing.type: Easing.InOutSine }
        }

        Repeater {
            model: 48

            Prop {
                required property int index
                readonly property int row: Math.floor(index / 3)

                x: (index % 3 - 1) * 138 + (row % 2 ? -44 : -12) + Math.sin(index * 7.3) * 12
                y: Grid.top + 62 + row * 67 + Math.cos(index * 3.1) * 14
                scale: 1.7
                mirror: index % 2 === 0
                source: "scenery/cloud_" + (1 + (index + row) % 3)
            }
        }
    }
}
