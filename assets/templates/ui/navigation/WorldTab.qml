import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Opens the world map once the player has a spot there; until then it tells from which level.
Item {
    id: root

    property bool current: false

    Layout.preferredWidth: 124
    Layout.fillHeight: true

    Script { id: view; type: "WorldMapButtonView"; property Item levelRenderer: unlock; property Item button: root }
    Script { type: "ButtonView"; property Item enabledButton: open; property Item disabledButton: locked }
    Script { type: "FeatureElementView"; property string featureName: "GLOBAL_WORLD_MAP" }

    NavigationTab {
        id: open

        objectName: "WorldButton"
        anchors.fill: parent
        current: root.current
        iconSource: "icons/map"
        text: Texts.get("page_world")
        onClicked: view.call("OnButtonClicked")
    }

    NavigationTab {
        id: locked

        objectName: "WorldButtonLocked"
        anchors.fill: parent
        visible: false
        enabled: false
        iconSource: "icons/map"
        text: Texts.get("page_world")

        LevelStar {
            id: unlock

            objectName: "UnlockLevel"
            x: parent.width / 2 + 8
            y: -4
            size: 34

            Script { type: "LevelRenderer"; property Item levelText: unlock.label }
        }
    }
}
