import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// A trophy among rewards: its picture, a tap for what it is, and the way to a wallet while there is none.
Item {
    id: root

    objectName: "Trophy"
    implicitWidth: 76
    implicitHeight: 76
    width: implicitWidth
    height: implicitHeight

    Script {
        id: view

        type: "AchievementBadgeRenderer"
        property Item image: image
        property Item imageLoader: loader
        property Item infoObject: info
        property Item tooltipElement: tip
        property color disabledImageColor: Theme.disabled
    }

    Script { type: "RewardItemHighlightView"; property Item highlight: highlight; property Item notHighlighted: plain }

    Item { id: plain }
    RewardHighlight { id: highlight; radius: 18 }
    TapArea { anchors.fill: parent; onClicked: view.call("OnBadgeClicked") }
    Sprite { id: image; objectName: "Image"; anchors.fill: parent }
    Spinner { id: loader; visible: false; anchors.centerIn: parent; size: 36 }
    // The renderer opens the tooltip on a tap, so the element does not listen for one itself.
    Item { id: tip; anchors.fill: parent; Script { type: "TooltipElement"; property bool autoToggle: false } }

    IconButton {
        id: info

        objectName: "Connect"
        anchors.right: parent.right
        anchors.top: parent.top
        visible: false
        iconSource: "icons/info"
        onClicked: view.call("OnInfoButtonClicked")
    }
}
