import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvora.Engine
import Halvora.Graphics

// The glazed button. What is put inside it follows the icon and the text.
T.AbstractButton {
    id: root

    property color tone: Theme.leaf
    property color disabledTone: Theme.disabled
    // Looks disabled but still takes taps.
    property bool muted: false
    property string sound: "tap"
    property string iconSource
    property real iconSize: Math.round(height * 0.56)
    property real textSize: Math.round(Math.min(height * 0.39, 26))
    property bool round: false
    // True for a red dot on the corner.
    property alias dot: dot.visible
    readonly property alias label: label
    readonly property alias face: face
    default property alias content: row.data

    readonly property color shownTone: enabled && !muted ? tone : disabledTone
    readonly property real lip: height < 44 ? 3.5 : 5
    property real sink: down ? 3 : 0

    implicitWidth: Math.max(row.implicitWidth + 2 * horizontalPadding, implicitHeight * 2)
    implicitHeight: 56
    horizontalPadding: Math.round(implicitHeight * 0.36)
    focusPolicy: Qt.NoFocus
    Layout.alignment: Qt.AlignCenter

    Script { type: "InstantiateSound"; property string sound: root.sound }

    Behavior on sink {
        NumberAnimation { duration: root.down ? Theme.pressTime : Theme.releaseTime; easing.type: Easing.OutBack }
    }

    Plate {
        id: face

        y: root.sink
        width: root.width
        height: root.height - root.sink
        radius: root.height * 0.46
        round: root.round
        color: root.down ? Qt.darker(root.shownTone, 1.07) : root.shownTone
        shine: 0.34
        outline: 2
        lip: root.lip - root.sink
        gloss: true
    }

    RowLayout {
        id: row

        x: (root.width - width) / 2
        y: (root.height - root.lip - height) / 2 + root.sink + 0.5
        width: Math.min(implicitWidth, root.width - Math.min(root.horizontalPadding, 10) * 2)
        spacing: 7

        Icon { visible: root.iconSource !== ""; source: root.iconSource; size: root.iconSize }
        Outlined { id: label; visible: text !== ""; text: root.text; size: root.textSize; Layout.fillWidth: true }
    }

    RedDot { id: dot; visible: false; x: root.width - 13; y: -3 }
}
