import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."

Rectangle {
    id: root
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.ink }
        GradientStop { position: 0.4; color: Theme.dusk }
        GradientStop { position: 1; color: Theme.ink }
    }

    Script { type: "ModalView" }
    Script {
        id: view
        type: "ProficiencyResourceLevelClaimedModal"
        property Item animation: opening
        property Item resourceNameRenderer: name
        property Item proficiencyLevelRenderer: numeral
        property Item infoTextLabel: info
        property string infoTextTemplate: Texts.get("proficiency.claimed_info")
    }

    MouseArea { anchors.fill: parent; onClicked: view.call("HandleClose"); onWheel: wheel => wheel.accepted = true }

    ColumnLayout {
        anchors.centerIn: parent
        width: Theme.modalWidth
        spacing: 18

        Title { Layout.alignment: Qt.AlignHCenter; z: 1; size: 42; color: Theme.honey; text: Texts.get("proficiency.claimed_title") }
        Item {
            Layout.fillWidth: true
            implicitHeight: 290

            Rays { anchors.centerIn: parent; size: 480; opacity: badge.scale }
            ProficiencyBadge { id: badge; anchors.centerIn: parent; size: 250; showNext: true }
            Icon { x: 10; y: 190; size: 104; opacity: words.opacity; source: "zibs/honey_cheer" }
            Icon { x: parent.width - 114; y: 190; size: 104; opacity: words.opacity; mirror: true; source: "zibs/mint_cheer" }
        }
        ColumnLayout {
            id: words
            spacing: 18

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                ResourceName { id: name; size: 38; color: Theme.white }
                Numeral { id: numeral; implicitHeight: 46 }
            }
            Paragraph { id: info; objectName: "Info"; size: 22; color: Theme.white }
            Button { objectName: "Continue"; Layout.topMargin: 16; implicitWidth: 240; implicitHeight: 64; text: Texts.get("proficiency.continue"); onClicked: view.call("HandleClose") }
        }
    }

    Item {
        id: opening

        ParallelAnimation {
            objectName: "Open"

            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.openTime }
            NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: 650; easing.type: Easing.OutBack }
            NumberAnimation { target: words; property: "opacity"; from: 0; to: 1; duration: 900; easing.type: Easing.InQuad }
        }
    }
}
