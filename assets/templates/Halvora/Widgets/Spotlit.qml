import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// What a celebration is about, in front of turning rays.
Item {
    Layout.alignment: Qt.AlignHCenter
    implicitWidth: 260
    implicitHeight: 260

    Rays { anchors.centerIn: parent; size: 440 }
}
