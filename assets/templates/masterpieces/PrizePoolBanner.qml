import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The displayed event's prize pool, while the camera looks at the event's plot.
Item {
    id: root

    objectName: "PrizePool"
    width: 340
    height: 139
    opacity: 0

    Script { type: "PrizePoolUIView"; property Item prizePoolTextField: amount; property Item prizePoolSymbolTextField: symbol }

    NumberAnimation { objectName: "Show"; target: root; property: "opacity"; to: 1; duration: Theme.openTime; easing.type: Easing.OutCubic }
    NumberAnimation { objectName: "Hide"; target: root; property: "opacity"; to: 0; duration: Theme.closeTime; easing.type: Easing.InQuad }

    Sprite { anchors.fill: parent; source: "banners/prize_pool" }

    ColumnLayout {
        x: 14
        y: 12
        width: parent.width * 0.78
        spacing: 0

        Outlined { text: Texts.get("prize_pool.title"); size: Theme.small }
        Outlined { id: amount; objectName: "Amount"; size: 15; Layout.fillWidth: true }
        Outlined { id: symbol; objectName: "Symbol"; size: Theme.small; color: Theme.honey }
    }
}
