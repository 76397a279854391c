import QtQuick
import QtQuick.Layouts
import Halvora.Graphics as Graphics

// A named value with what an upgrade adds to it, on a card that fills the width it is given. What is put inside it
// goes at the right end; give it `anchors.verticalCenter: parent.verticalCenter` when it is shorter than its
// neighbours.
//
// Long lists are made of these, so a row is built from few items, placed by hand rather than by layouts. Its natural
// width is fixed: the name takes the room that the value leaves, shrinking and then ending in dots, and a list does
// not lay itself out again each time a text is written.
Graphics.Plate {
    id: root

    // Leaf for ready, Teal for selected, Honey for boosted, as on a Card.
    property color tone: "transparent"
    property alias iconSource: image.source
    property alias name: nameLabel.text
    property alias value: valueLabel.text
    property alias change: changePill.text
    readonly property alias image: image
    readonly property alias nameLabel: nameLabel
    readonly property alias valueLabel: valueLabel
    // A pale Leaf pill, with its `text` and its `label`; Coral when the change is for the worse.
    readonly property alias changePill: changePill
    // For a duration or a cost, a rise is for the worse.
    property bool lowerIsBetter: false
    readonly property bool changeIsBetter: (change.charAt(0) === "-") === lowerIsBetter
    // The narrowest the change is shown, so that the values of rows above each other line up.
    property real changeWidth: 62
    // Around the face; the icon and the end of the value are 5 further in.
    property real padding: 7
    default property alias extras: tail.data

    Layout.fillWidth: true
    implicitWidth: 300
    implicitHeight: Math.max(28, tail.height) + 2 * padding + lip
    radius: 15
    minorRadius: 8
    color: tone.a > 0 ? Theme.pale(tone) : Theme.white
    outline: 2
    outlineColor: tone.a > 0 ? tone : Theme.edge
    lip: 3
    lipColor: outlineColor

    Graphics.Sprite {
        id: image

        x: root.padding + 5
        y: (root.height - root.lip - height) / 2
        width: 28
        height: 28
        visible: source !== ""
    }

    Graphics.Label {
        id: nameLabel

        x: root.padding + (image.visible ? 42 : 5)
        y: (root.height - root.lip - height) / 2
        width: tail.x - 9 - x
        size: Theme.body
    }

    Row {
        id: tail

        x: root.width - root.padding - 5 - width
        y: (root.height - root.lip - height) / 2
        spacing: 9

        Graphics.Label { id: valueLabel; anchors.verticalCenter: parent.verticalCenter; size: Theme.body }

        Graphics.Plate {
            id: changePill

            property alias text: changeLabel.text
            readonly property alias label: changeLabel

            width: Math.max(root.changeWidth, changeLabel.implicitWidth + 22)
            height: 26
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            round: true
            color: root.changeIsBetter ? Theme.gain : Theme.loss

            Graphics.Label {
                id: changeLabel

                x: 11
                width: parent.width - 22
                height: 26
                size: 15
                color: root.changeIsBetter ? Theme.gainText : Theme.lossText
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
