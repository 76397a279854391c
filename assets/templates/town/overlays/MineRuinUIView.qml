import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

Item {
    anchors.fill: parent

    Script { id: view; type: "MineRuinUIView" }

    TutorialPointer { parent: rebuild; x: rebuild.width - 4; y: rebuild.height / 2; direction: "left"; states: ["REBUILD_MINE"] }

    RuinBubble {
        y: 10 - height
        width: 156

        Button {
            id: rebuild

            objectName: "Rebuild"
            Layout.fillWidth: true
            implicitHeight: 46
            iconSource: "icons/hammer"
            text: Texts.get("ruin_rebuild")
            sound: "build"
            onClicked: view.call("Rebuild")
        }
    }
}
