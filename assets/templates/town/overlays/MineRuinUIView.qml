import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Item {
    anchors.fill: parent

    Script { id: view; type: "MineRuinUIView" }

    RuinBubble {
        y: 10 - height
        width: 156

        Button {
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
