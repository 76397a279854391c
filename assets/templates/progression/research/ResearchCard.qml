import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."

// One research. While it runs none of its faces is up, and the card itself shows through.
Plate {
    id: root

    required property string symbol
    readonly property bool running: visible && !(locked.visible || ready.visible || blocked.visible || done.visible)
    readonly property color tone: ready.visible ? Theme.leaf : running ? Theme.sky : Theme.edge

    objectName: "Research_" + symbol
    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 164
    radius: 22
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
        x: 12
        y: 106
        width: root.width - 24
        height: 44
        textSize: Theme.body
    }
    component Note: Pill {
        x: (root.width - width) / 2
        y: 113
        implicitHeight: 30
        pale: true
    }

    Script { type: "ResearchStateView"; property string symbol: root.symbol }

    Plate {
        x: (root.width - width) / 2
        y: 11
        width: 68
        height: 68
        round: true
        color: locked.visible ? Theme.edge : root.tone === Theme.edge ? Theme.oat : Theme.white

        ResourceGlyph { anchors.centerIn: parent; size: 56; opacity: locked.visible ? 0 : 1 }
    }
    ResourceName { x: 8; y: 80; width: root.width - 16; size: 17; opacity: locked.visible ? 0 : 1; horizontalAlignment: Text.AlignHCenter }
    Note { objectName: "Running"; visible: root.running; tone: Theme.sky; pale: false; iconSource: "icons/hourglass"; text: Texts.get("research.card_running") }

    Face {
        id: locked
        objectName: "Locked"

        Script { type: "ResearchLockedStateView"; property Item symbolText: secret; property Item levelRenderer: centre }

        Icon { x: (root.width - width) / 2; y: 21; size: 48; source: "icons/lock" }
        Body { id: secret; x: 8; y: 80; width: root.width - 16; size: 17; color: Theme.mute; horizontalAlignment: Text.AlignHCenter }
        RowLayout {
            id: centre
            x: (root.width - width) / 2
            y: 110
            spacing: 4

            Script { type: "LevelRenderer"; property Item levelText: star.label }

            Small { text: Texts.get("research.centre"); color: Theme.mute }
            LevelStar { id: star; size: 38 }
        }
    }
    Face {
        id: ready
        objectName: "Ready"

        Script { id: view; type: "ResearchReadyStateView"; property Item durationText: start.label }

        Action { id: start; objectName: "Start"; iconSource: "icons/flask"; onClicked: view.call("StartResearch") }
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
