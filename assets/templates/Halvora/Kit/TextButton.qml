import QtQuick
import QtQuick.Layouts

// A quiet choice beside a real button.
TapArea {
    id: root

    readonly property alias label: label

    implicitWidth: label.implicitWidth + 2 * Theme.gap
    Layout.alignment: Qt.AlignCenter

    Small {
        id: label

        anchors.fill: parent
        text: "<u>" + root.text
        color: root.enabled ? Theme.night : Theme.disabled
        horizontalAlignment: Text.AlignHCenter
    }
}
