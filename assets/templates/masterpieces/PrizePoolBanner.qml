import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The displayed event's prize pool, while the camera looks at the event's plot. Small, since it lies over the plot.
Item {
    id: root

    objectName: "PrizePool"
    width: 176
    height: 68
    opacity: 0

    Script { type: "PrizePoolUIView"; property Item prizePoolTextField: amount; property Item prizePoolSymbolTextField: symbol }

    NumberAnimation { objectName: "Show"; target: root; property: "opacity"; to: 1; duration: Theme.openTime; easing.type: Easing.OutCubic }
    NumberAnimation { objectName: "Hide"; target: root; property: "opacity"; to: 0; duration: Theme.closeTime; easing.type: Easing.InQuad }

    Sprite { anchors.fill: parent; mode: Sprite.Crop; source: "banners/prize_pool" }

    // Left of the chest that the banner shows.
    ColumnLayout {
        x: 9
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.62
        spacing: -2

        Outlined { text: Texts.get("prize_pool.title"); size: Theme.caption; Layout.fillWidth: true }
        Outlined { id: amount; objectName: "Amount"; size: 15; Layout.fillWidth: true }
        Outlined { id: symbol; objectName: "Symbol"; size: Theme.caption; color: Theme.honey; Layout.fillWidth: true }
    }
}
