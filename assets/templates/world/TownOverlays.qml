import QtQuick
import Halvora.Engine
import "../town/Grid.js" as Grid

// All that floats over a town's plots and buildings. `view` names a LandPlotsUIView class.
Item {
    id: root

    property string view: "LandPlotsUIView"
    readonly property alias plotOverlays: plots
    readonly property alias buildingOverlays: buildings

    anchors.fill: parent

    Script {
        type: root.view
        property Item uiParent: plots
        property vector3d landPlotsDistance: Qt.vector3d(Grid.columnWidth / 100, 0, 0)
        property vector3d eventLandPlotsDistance: Qt.vector3d(-Grid.columnWidth / 100, 0, 0)
    }

    Script { type: "PlayerBaseView"; property Item buildingIndicatorsParent: buildings }

    Item { id: plots; objectName: "LandPlotsUI"; anchors.fill: parent }

    Item {
        id: buildings

        objectName: "BuildingIndicators"
        anchors.fill: parent

        Script { type: "BuildingIndicatorsContainer" }
    }
}
