import QtQuick
import Halvora.Engine
import Halvora.Kit

Item {
    anchors.fill: parent

    Script { type: "LoadingStatusView"; property Item overlay: cover }

    // Blocks at once, but shows only after a moment, so that a quick request does not flash the screen.
    MouseArea {
        id: cover

        objectName: "BusyOverlay"
        anchors.fill: parent
        visible: false
        onWheel: wheel => wheel.accepted = true

        Rectangle {
            id: veil

            anchors.fill: parent
            color: Qt.alpha(Theme.dim, 0.45)

            Plate {
                anchors.centerIn: parent
                width: 104
                height: 108
                radius: 34
                minorRadius: 16
                color: Theme.night
                outline: 2.5
                lip: 5

                Spinner { x: 22; y: 21; size: 60 }
            }
        }

        SequentialAnimation {
            running: cover.visible

            PropertyAction { target: veil; property: "opacity"; value: 0 }
            PauseAnimation { duration: Theme.closeTime }
            NumberAnimation { target: veil; property: "opacity"; to: 1; duration: Theme.openTime }
        }
    }
}
