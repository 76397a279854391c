import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../progression/skilltree"

// Every resource and what it is made from. A tap lights the way to it.
Rectangle {
    id: root

    readonly property var nodes: Array.from(tree.children)

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.dusk }
        GradientStop { position: 1; color: Theme.ink }
    }

    Script {
        type: "SkillTreeManager"
        property string selectedMaterial: "glow"
        property var skillPaths: root.nodes.filter(node => node.path !== "None")
            .map(node => ({ pathEnum: node.path, skillNodes: node.lineage() }))
            .concat({ pathEnum: "None", skillNodes: root.nodes.filter(node => node.path === "None") })
    }
    Script {
        id: handler
        type: "SkillTreeButtonHandler"
        property Item skillTreeManager: root
    }

    Item {
        id: tree

        signal picked(string path)

        anchors.horizontalCenter: parent.horizontalCenter
        y: head.height + (root.height - head.height - height) / 2
        width: 500
        height: 812
        onPicked: path => handler.call(`SelectSkillPath${path}`)

        SkillNode { id: earth; objectName: "Earth"; row: 0; column: 0.5 }
        SkillNode { id: water; objectName: "Water"; row: 0; column: 2 }
        SkillNode { id: fire; objectName: "Fire"; row: 0; column: 3.5 }

        SkillNode { id: mud; objectName: "Mud"; row: 1; column: 0.5; needs: [earth] }
        SkillNode { id: seawater; objectName: "Seawater"; row: 1; column: 2; needs: [water] }
        SkillNode { id: heat; objectName: "Heat"; row: 1; column: 3.5; needs: [fire] }

        SkillNode { id: clay; objectName: "Clay"; row: 2; column: 0; needs: [mud] }
        SkillNode { id: sand; objectName: "Sand"; row: 2; column: 1; needs: [mud] }
        SkillNode { id: algae; objectName: "Algae"; row: 2; column: 2; needs: [seawater] }
        SkillNode { id: steam; objectName: "Steam"; row: 2; column: 3; needs: [seawater, heat] }
        SkillNode { id: lava; objectName: "Lava"; row: 2; column: 4; needs: [heat] }

        SkillNode { id: ceramics; objectName: "Ceramics"; row: 3; column: 0; needs: [clay] }
        SkillNode { id: stone; objectName: "Stone"; row: 3; column: 1; needs: [sand] }
        SkillNode { id: oxygen; objectName: "Oxygen"; row: 3; column: 2; needs: [algae] }
        SkillNode { id: energy; objectName: "Energy"; row: 3; column: 3; needs: [steam] }
        SkillNode { id: copper; objectName: "Copper"; row: 3; column: 4; needs: [lava] }

        SkillNode { id: cement; objectName: "Cement"; row: 4; column: 0; needs: [ceramics, stone] }
        SkillNode { id: glass; objectName: "Glass"; row: 4; column: 1; needs: [stone] }
        SkillNode { id: gas; objectName: "Gas"; row: 4; column: 2; needs: [oxygen] }
        SkillNode { id: hydrogen; objectName: "Hydrogen"; row: 4; column: 3; needs: [oxygen, energy] }
        SkillNode { id: steel; objectName: "Steel"; row: 4; column: 4; needs: [copper] }

        SkillNode { id: fiberglass; objectName: "Fiberglass"; row: 5; column: 0; needs: [cement, glass] }
        SkillNode { id: sulfur; objectName: "Sulfur"; row: 5; column: 1; needs: [gas] }
        SkillNode { id: oil; objectName: "Oil"; row: 5; column: 2; needs: [gas] }
        SkillNode { id: fuel; objectName: "Fuel"; row: 5; column: 3; needs: [hydrogen] }
        SkillNode { id: screws; objectName: "Screws"; row: 5; column: 4; needs: [steel] }

        SkillNode { id: acid; objectName: "Acid"; row: 6; column: 1; needs: [sulfur] }
        SkillNode { id: plastics; objectName: "Plastics"; row: 6; column: 2; needs: [oil] }
        SkillNode { id: dynamite; objectName: "Dynamite"; row: 6; column: 3; needs: [fuel, screws] }
    }

    Awning {
        id: head
        width: root.width
        height: 100
        color: Theme.teal

        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 18; height: 50; text: Texts.get("skill_tree.title") }
        RoundButton {
            objectName: "Reset"
            x: head.width - width - Theme.margin
            y: 20
            tone: Theme.sky
            iconSource: "icons/refresh"
            onClicked: handler.call("ResetSkillPath")
        }
    }
}
