import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."
import "../../engagement"

// One research. While it runs none of its faces is up, and the card itself shows through.
Plate {
    id: root

    required property string symbol
    readonly property bool running: visible && !(locked.visible || ready.visible || blocked.visible || done.visible)
    readonly property color tone: ready.visible ? Theme.leaf : running ? Theme.sky : Theme.edge

    objectName: "Research_" + symbol
    // The hand reaches down over the next row of cards.
    z: hand.shown ? 1 : 0
    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 138
    radius: 20
    minorRadius: 10
    color: locked.visible ? Theme.oat : tone === Theme.edge ? Theme.white : Theme.pale(tone)
    outline: 2
    outlineColor: tone
    lip: 4
    lipColor: tone

    component Face: Item {
        visible: false
        anchors.fill: parent
    }
    component Action: Button {
        x: 6
        y: 85
        width: root.width - 12
        height: 44
        textSize: Theme.small
        iconSize: 20
    }
    component Note: Pill {
        x: (root.width - width) / 2
        y: 94
        implicitHeight: 26
        pale: true
    }

    Script { type: "ResearchStateView"; property string symbol: root.symbol }

    Plate {
        x: (root.width - width) / 2
        y: 8
        width: 56
        height: 56
        round: true
        color: locked.visible ? Theme.edge : root.tone === Theme.edge ? Theme.oat : Theme.white

        ResourceGlyph { anchors.centerIn: parent; size: 48; opacity: locked.visible ? 0 : 1 }
    }
    ResourceName { x: 5; y: 64; width: root.width - 10; size: 15; opacity: locked.visible ? 0 : 1; horizontalAlignment: Text.AlignHCenter }
    Note { objectName: "Running"; visible: root.running; tone: Theme.sky; pale: false; iconSource: "icons/hourglass"; text: Texts.get("research.card_running") }

    Face {
        id: locked
        objectName: "Locked"

        Script { type: "ResearchLockedStateView"; property Item symbolText: secret; property Item levelRenderer: centre }

        Icon { x: (root.width - width) / 2; y: 15; size: 42; source: "icons/lock" }
        Body { id: secret; x: 5; y: 64; width: root.width - 10; size: 15; color: Theme.mute; horizontalAlignment: Text.AlignHCenter }
        RowLayout {
            id: centre
            x: (root.width - width) / 2
            y: 89
            spacing: 4

            Script { type: "LevelRenderer"; property Item levelText: star.label }

            Caption { text: Texts.get("research.centre"); color: Theme.mute }
            LevelStar { id: star; size: 36 }
        }
    }
    Face {
        id: ready
        objectName: "Ready"

        Script { id: view; type: "ResearchReadyStateView"; property Item durationText: start.label }

        Action { id: start; objectName: "Start"; iconSource: "icons/flask"; onClicked: view.call("StartResearch") }
        // From below, so that the card's name and picture stay readable.
        TutorialPointer { id: hand; parent: start; x: start.width / 2; y: start.height - 6; direction: "up"; states: ["MUD", "CLAY"].includes(root.symbol) ? ["RESEARCH_" + root.symbol] : [] }
    }
    Face {
        id: blocked
        objectName: "Blocked"

        Script { type: "ResearchReadyStateView"; property Item durationText: wait.label; property bool representsBlockedState: true }

        Action { id: wait; enabled: false; iconSource: "icons/clock" }
    }
    Face {
        id: done
        objectName: "Done"

        Script { type: "ResearchActiveStateView" }

        Note { tone: Theme.leaf; iconSource: "icons/success"; text: Texts.get("research.card_done") }
    }
}
