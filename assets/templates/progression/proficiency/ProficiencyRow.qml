import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Card {
    id: root
    padding: 7
    tone: claim.visible ? Theme.leaf : "transparent"
    color: locked.visible ? Theme.oat : claim.visible ? Theme.pale(Theme.leaf) : Theme.white

    Script {
        id: view
        type: "ProficiencyResourceView"
        property Item nameLevel: name
        property Item proficiencyRequirement: requirement
        property Item claimButton: claim
        property Item lockedButton: details
        property Item lockedState: locked
        property Item activeState: active
        property Item upgradeIndicator: marker
    }

    RowLayout {
        spacing: 10

        ProficiencyBadge { opacity: locked.visible ? 0.45 : 1 }
        Item {
            Layout.fillWidth: true
            implicitHeight: 76

            NameAndLevel { id: name; y: 8; color: locked.visible ? Theme.mute : Theme.ink }
            Item {
                id: active
                anchors.fill: parent

                Requirement { id: requirement; y: 42; width: parent.width - 130 }
                Button {
                    id: claim
                    objectName: "Claim"
                    x: parent.width - 118
                    y: 12
                    width: 112
                    height: 52
                    text: Texts.get("proficiency.claim")
                    onClicked: view.call("OpenModal")
                }
                Button {
                    id: details
                    objectName: "Details"
                    anchors.fill: claim
                    tone: Theme.sky
                    text: Texts.get("proficiency.details")
                    onClicked: view.call("OpenModal")
                }
                RedDot { id: marker; objectName: "Marker"; x: parent.width - 20; y: 9 }
            }
            Item {
                id: locked
                objectName: "Locked"
                anchors.fill: parent

                Small { y: 42; text: Texts.get("proficiency.locked"); color: Theme.mute }
                Icon { x: parent.width - 82; y: 17; size: 42; source: "icons/lock" }
            }
        }
    }
}
