import QtQuick
import Halvora.Engine
import Halvora.Kit

// Used by the widgets' tests: ten cells in a grid that folds to its first row.
Item {
    anchors.fill: parent

    component Cell: Rectangle { objectName: "Cell"; width: 50; height: 20; color: Theme.leaf }

    Grid {
        id: grid

        objectName: "CellGrid"
        width: 230
        columns: 4
        columnSpacing: 10

        Script {
            id: collapse

            type: "ResourceGridCollapse"
            property Item toggleButton: toggle
            property real cellWidth: 50
        }

        Cell {}
        Cell {}
        Cell {}
        Cell {}
        Cell {}
        Cell {}
        Cell {}
        Cell {}
        Cell {}
        Cell {}
    }

    Button { id: toggle; objectName: "Toggle"; y: 300; text: "v"; onClicked: collapse.call("ToggleCollapsedState") }
}
