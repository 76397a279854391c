import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// How many workers of one kind an area gets.
Card {
    id: root

    property int places: 0
    property alias title: title.text
    property alias iconSource: dots.iconSource
    readonly property alias addButton: input.addButton

    Script {
        type: "WorkerChoiceView"
        property Item amountInput: input
        property Item workersAmountIndicator: dots
        property Item boosterAmountText: free
        property Item noWorkersOverlay: nobody
    }

    RowLayout {
        Body { id: title; Layout.fillWidth: true }
        Small { id: free; objectName: "Free"; color: Theme.mute }
    }

    AmountInput {
        id: input

        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: 16

        AmountDots {
            id: dots

            objectName: "Faces"
            count: root.places
            size: Math.min(58, 270 / Math.max(1, count))
        }
    }

    Caption {
        id: nobody

        parent: root
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        color: Theme.mute
        text: Texts.get("worker_hut_modal_nobody")
    }

    Item { implicitHeight: 2 }
}
