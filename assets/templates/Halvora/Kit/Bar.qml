import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// A progress bar: sunken on light surfaces, `dark` over art.
Plate {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property color tone: Theme.teal
    property bool dark: false
    property alias text: label.text
    readonly property alias label: label
    readonly property alias fill: fill
    readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    Layout.fillWidth: true
    implicitWidth: 160
    implicitHeight: 22
    round: true
    color: dark ? Theme.night : Theme.edge
    outline: dark ? 2 : 0

    Plate {
        id: fill

        readonly property real room: root.width - 2 * x

        x: root.outline
        y: root.outline
        width: root.position > 0 ? Math.round(height + (room - height) * root.position) : 0
        height: root.height - 2 * y
        round: true
        color: root.tone
        shine: 0.4
        gloss: width > height * 1.2
    }

    Label {
        id: label

        x: 6
        width: root.width - 12
        height: root.height
        size: Math.max(Theme.caption, Math.round(root.height * 0.62))
        color: root.dark ? Theme.white : Theme.ink
        outlined: root.dark
        horizontalAlignment: Text.AlignHCenter
    }
}
