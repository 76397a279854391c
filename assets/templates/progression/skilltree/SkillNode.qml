import QtQuick
import Halvora.Engine
import Halvora.Kit

// One resource of the skill tree, with the lines from the resources that it needs.
Item {
    id: root

    property int row
    property real column
    property list<Item> needs
    property string material
    readonly property bool lit: material === "glow"
    readonly property string resource: objectName.toLowerCase()
    // The raw resources have no path of their own.
    readonly property string path: needs.length > 0 ? objectName : "None"

    function lineage(): var {
        return Array.from(needs).reduce((all, node) => all.concat(node.lineage()), [root])
    }

    x: column * 100 + 14
    y: row * 118
    // A node's lines pass under the rows above it.
    z: -row
    width: 72
    height: 72

    Repeater {
        model: root.needs

        Rectangle {
            required property Item modelData
            readonly property point reach: Qt.point(modelData.x - root.x, modelData.y - root.y)

            x: root.width / 2 + (reach.x - width) / 2
            y: root.height / 2 + (reach.y - height) / 2
            width: Math.hypot(reach.x, reach.y) - root.width
            height: root.lit ? 7 : 5
            radius: height / 2
            rotation: Math.atan2(reach.y, reach.x) * 180 / Math.PI
            antialiasing: true
            color: root.lit ? Theme.honey : Theme.lilac
        }
    }

    Icon { anchors.centerIn: parent; visible: root.lit; size: 132; source: "effects/glow" }

    TapArea {
        anchors.fill: parent
        onClicked: root.parent.picked(root.path)

        Plate {
            anchors.fill: parent
            round: true
            color: root.lit ? Theme.honey : Theme.cream
            shine: 0.4
            outline: 2.5
            lip: 4
        }
        Icon { x: 11; y: 8; size: 50; source: "icons/" + root.resource }
        Outlined {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            size: 14
            text: Texts.get("skill_tree." + root.resource)
        }
    }
}
