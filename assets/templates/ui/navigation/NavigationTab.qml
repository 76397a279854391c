import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// A button of the bottom navigation; the one of the page on screen stands out.
TapArea {
    id: root

    property bool current: false
    property alias iconSource: picture.source
    readonly property alias picture: picture
    property real lift: current ? 1 : 0

    Layout.preferredWidth: 124
    Layout.fillHeight: true

    Behavior on lift { NumberAnimation { duration: Theme.openTime; easing.type: Easing.OutBack } }

    Plate {
        x: 8
        y: 6 - 20 * root.lift
        width: root.width - 16
        height: Theme.navigationHeight + 9
        visible: root.current
        radius: 28
        minorRadius: 13
        color: Theme.honey
        shine: 0.45
        outline: 2
        lip: 5
        gloss: true
    }

    Icon {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 6 - 11 * root.lift
        size: 46
        scale: 1 + 0.16 * root.lift
        grey: !root.enabled
    }

    Label {
        x: 12
        y: 51 - 7 * root.lift
        width: root.width - 24
        text: root.text
        size: 15
        color: root.current ? Theme.ink : Theme.mist
        horizontalAlignment: Text.AlignHCenter
    }
}
