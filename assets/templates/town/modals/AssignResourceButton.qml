import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

Item {
    id: root

    implicitWidth: 102
    implicitHeight: waiting.visible || running.visible ? 122 : 98

    component Time: LabelBar { x: 7; y: root.height - 32; width: root.width - 14 }

    Script { type: "HighlightableResourceRenderer"; property Item image: image; property Item highlight: highlight }
    Script { type: "ResourceNameRenderer"; property Item symbolText: name }
    Script { type: "ButtonView"; property Item enabledButton: button; property Item disabledButton: inert }

    Script {
        type: "AssignResourceButtonView"
        property Item researchingProgress: running
        property Item staticResearchTimeWithNoProgress: waiting
        property Item researchInProgressIndicator: flask
        property color researchInProgressColor: Theme.sky
        property color researchCompletedColor: Theme.leaf
        property string researchCompletedText: Texts.get("select_area_resource_done")
    }

    Item {
        anchors.fill: parent
        scale: button.scale

        Card { anchors.fill: parent }
        Card { id: highlight; objectName: "Selected"; anchors.fill: parent; tone: Theme.teal }
        Icon { id: image; anchors.horizontalCenter: parent.horizontalCenter; y: 9; size: 54 }
        Caption { id: name; x: 6; y: 66; width: root.width - 12; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
        Time { id: waiting }
        Time { id: running }
        Icon { id: flask; x: root.width - 30; y: 3; size: 28; source: "icons/flask" }
        Icon { id: inert; x: 4; y: 4; size: 22; source: highlight.visible ? "" : "icons/lock" }
    }

    TapArea { id: button; anchors.fill: parent }
}
