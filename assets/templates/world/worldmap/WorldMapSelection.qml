import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The marker of a tapped cell, with what lies there.
Item {
    id: root

    objectName: "WorldMapSelection"
    width: 128
    height: 64

    Script {
        type: "WorldMapEnvironmentView"
        property Item environmentName: name
        property Item coordinates: place
        property Item bubble: bubble
        // The HUD with the region box, and the navigation.
        property real coveredTop: Theme.hudHeight + 110
        property real coveredBottom: Theme.navigationHeight
    }

    Sprite { x: 64 - origin.x; y: 32 - origin.y; source: "map/selection" }

    Bubble {
        id: bubble

        objectName: "Bubble"
        x: 64 - width / 2
        y: -78
        width: 170

        Small { id: name; objectName: "Terrain"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Caption { id: place; objectName: "Coordinates"; Layout.fillWidth: true; color: Theme.mute; horizontalAlignment: Text.AlignHCenter }
    }
}
