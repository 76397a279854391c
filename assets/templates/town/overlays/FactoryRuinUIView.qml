import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../engagement"
import Halvora.Widgets

Item {
    anchors.fill: parent

    Script {
        id: view

        type: "FactoryRuinUIView"
        property var rebuildCostResourceViews: [price, missing]
        property Item activeRebuildButton: rebuild
        property Item disabledRebuildButton: lacking
        property Item costIndicator: offer
        property Item researchIndicator: research
        property Item researchResourceImage: resource
    }

    RuinBubble {
        id: offer

        Small { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("ruin_rebuild") }

        Button {
            id: rebuild

            objectName: "Rebuild"
            Layout.fillWidth: true
            implicitHeight: 44
            tone: Theme.honey
            sound: "build"
            onClicked: view.call("Rebuild")

            // From the right, as for the mine: from above, the hand would hide the panel's title.
            TutorialPointer { parent: rebuild; x: rebuild.width - 4; y: rebuild.height / 2; direction: "left"; states: ["REBUILD_FACTORY"] }

            ResourceCost { id: price; size: 26; followsAccount: false; label.color: Theme.white }
        }

        Button {
            id: lacking

            objectName: "RebuildDisabled"
            Layout.fillWidth: true
            implicitHeight: 44
            muted: true
            disabledTone: Theme.mist
            sound: "error"

            Script { type: "TriggerTextHintView"; property string message: Texts.get("area_view_not_enough_resources") }
            ResourceCost { id: missing; size: 26 }
        }
    }

    RuinBubble {
        id: research

        width: 82

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 2

            Icon { source: "icons/flask"; size: 30 }
            Icon { id: resource; size: 30 }
        }
    }
}
