import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// One trade: what was given and received, and where it stands. A tap opens its transaction on the explorer.
TapArea {
    id: root

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 12
    transformOrigin: Item.Center

    Script {
        id: view

        type: "TradeEntryView"
        property Item pendingIndicator: pending
        property Item completedIndicator: done
        property Item failedIndicator: failed
        property Item errorReason: reason
        property Item input: given
        property Item output: received
        property Item background: background
        property Item animation: root
        property Item link: root
    }

    Script { type: "Link" }

    Script {
        id: link

        type: "BlockChainLinkView"
        property Item viewTransactionOverlay: overlay
    }

    HoverHandler { onHoveredChanged: link.call(hovered ? "OnPointerEnter" : "OnPointerExit") }

    // Leaves like a settled trade, whether it completed or failed, once its mark has been seen.
    SequentialAnimation {
        objectName: "Success"

        NumberAnimation { target: root; property: "scale"; to: 1.04; duration: 120; easing.type: Easing.OutQuad }
        PauseAnimation { duration: 900 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: 320; easing.type: Easing.InQuad }
            NumberAnimation { target: root; property: "x"; to: root.width; duration: 320; easing.type: Easing.InCubic }
        }
        ScriptAction { script: view.call("OnSuccessAnimationEnd") }
    }

    Plate {
        id: background

        objectName: "Background"
        property string source
        property color tint: Theme.white

        anchors.fill: parent
        radius: 20
        minorRadius: 9
        color: Qt.rgba(tint.r, tint.g, tint.b, 1)
        opacity: tint.a
        outline: 2
        outlineColor: Theme.edge
    }

    ColumnLayout {
        id: column

        x: 10
        y: 6
        width: root.width - 20
        spacing: 2

        RowLayout {
            spacing: 8

            ResourceCost { id: given; objectName: "Given"; size: 28; followsAccount: false }
            Icon { size: 22; source: "icons/arrow_right_dark" }
            ResourceCost { id: received; objectName: "Received"; size: 28; followsAccount: false }
            Item { Layout.fillWidth: true }
            Spinner { id: pending; objectName: "Pending"; size: 26 }
            Icon { id: done; objectName: "Completed"; size: 26; source: "icons/success" }
            Icon { id: failed; objectName: "Failed"; size: 26; source: "icons/error" }
        }
        Caption { id: reason; objectName: "ErrorReason"; Layout.fillWidth: true; color: Theme.coral; wrap: true; visible: text !== "" }
    }

    Pill {
        id: overlay

        objectName: "ViewTransaction"
        visible: false
        anchors { right: parent.right; rightMargin: 46; verticalCenter: parent.verticalCenter }
        text: Texts.get("chain.view_transaction")
    }
}
