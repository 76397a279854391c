import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

Item {
    anchors.fill: parent

    Script {
        id: view

        type: "MineRuinUIView"
        property Item activeRebuildButton: rebuild
    }

    TutorialPointer { parent: rebuild; x: rebuild.width - 4; y: rebuild.height / 2; direction: "left"; states: ["REBUILD_MINE"] }

    // The mine stands at the left edge of its terrace: nudged right, the bubble stays on the screen.
    RuinBubble {
        x: (parent.width - width) / 2 + 20
        y: 10 - height
        width: 150

        Button {
            id: rebuild

            objectName: "Rebuild"
            visible: false
            Layout.fillWidth: true
            implicitHeight: 46
            iconSource: "icons/hammer"
            text: Texts.get("ruin_rebuild")
            sound: "build"
            onClicked: view.call("Rebuild")
        }
    }
}
