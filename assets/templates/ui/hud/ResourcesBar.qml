import QtQuick
import Halvora.Engine
import Halvora.Kit

// The player's resources: one row, or all of them once unfolded.
Plate {
    id: root

    required property Item coinDisplay
    property bool isCollapsed: true

    objectName: "ResourcesBar"
    height: Math.max(36, grid.height) + 4
    radius: 20
    minorRadius: 20
    color: Theme.oat
    topColor: Theme.cream
    outline: 2
    shadow: 3

    Script { type: "PlayerResourceBarView"; property Item rowParent: grid; property Item zibCoinView: root.coinDisplay }

    MouseArea { anchors.fill: parent }

    Grid {
        id: grid

        x: 7
        y: 2
        width: root.width - 47
        columns: Math.floor(width / 94)
        columnSpacing: 0

        Script {
            id: collapse

            type: "ResourceGridCollapse"
            property Item toggleButton: toggle
            property Item toggleAnimation: root
            property real cellWidth: 94
            property int additionalCellsToShow: 0
        }
    }

    IconButton {
        id: toggle

        objectName: "ToggleResources"
        x: root.width - width
        y: -2
        visible: false
        iconSource: "icons/chevron_down_dark"
        iconSize: 24
        rotation: root.isCollapsed ? 0 : 180
        onClicked: collapse.call("ToggleCollapsedState")

        Behavior on rotation { NumberAnimation { duration: Theme.releaseTime } }
    }
}
