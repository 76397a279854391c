import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// A short note on a rounded tag: dark by default, or pale in a tone with `pale`.
Plate {
    id: root

    property alias text: label.text
    property string iconSource
    property color tone: Theme.night
    property bool pale: false
    readonly property alias label: label
    readonly property alias image: image

    implicitWidth: label.implicitWidth + label.x + 11
    implicitHeight: 26
    round: true
    color: pale ? Theme.mix(tone, Theme.white, 0.78) : tone

    Icon { id: image; x: 3; anchors.verticalCenter: parent.verticalCenter; size: root.height - 3; source: root.iconSource }

    Label {
        id: label

        x: image.source === "" ? 11 : root.height + 3
        width: root.width - x - 11
        height: root.height
        size: Math.round(root.height * 0.58)
        color: root.pale ? Theme.shade(root.tone) : Theme.white
        horizontalAlignment: Text.AlignHCenter
    }
}
