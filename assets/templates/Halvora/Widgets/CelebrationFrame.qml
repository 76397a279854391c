import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.World

// The stage of a celebration: a dark screen, a title, a column of content, and a tap anywhere to go on.
// It is for a view that derives from CelebrationModalView; others use Celebration.
Item {
    id: root

    property alias title: titleLabel.text
    property bool festive: true
    readonly property alias titleLabel: titleLabel
    readonly property alias closeButton: closeButton
    readonly property alias hint: hint
    default property alias content: column.data

    property bool leaving: false
    readonly property int leaveTime: Theme.closeTime

    anchors.fill: parent
    opacity: leaving ? 0 : 1

    Behavior on opacity { NumberAnimation { duration: Theme.closeTime } }

    Script { type: "ModalView" }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.dim, 0.88)

        NumberAnimation on opacity { from: 0.3; to: 1; duration: Theme.closeTime }
    }

    TapArea { id: closeButton; objectName: "Close"; anchors.fill: parent; sound: "close" }

    Repeater {
        model: root.festive ? 2 : 0

        Light {
            id: beam

            required property int index

            x: root.width / 2 + (index === 0 ? -230 : 230)
            y: root.height + 30
            outerRadius: 900
            cone: 16
            intensity: 0.3

            Script {
                type: "SpotlightController2D"
                property real leftAngle: beam.index === 0 ? -32 : 2
                property real rightAngle: beam.index === 0 ? -2 : 32
                property real rotationSpeed: 10
            }

            Script {
                type: "LightColorCycler"
                property color color1: Theme.honey
                property color color2: Theme.berry
                property color color3: Theme.sky
            }
        }
    }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        width: Theme.modalWidth
        spacing: 14

        NumberAnimation on scale { from: 0.7; to: 1; duration: Theme.pageTime; easing.type: Easing.OutBack }

        Title { id: titleLabel; z: 1; Layout.fillWidth: true; size: 40; wrap: true }
    }

    Label {
        id: hint

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 110 }
        size: Theme.heading
        color: Theme.white
        text: Texts.get("kit_tap_to_continue")

        Script { type: "PulsingObject"; property var pulseCurve: [[0, 1], [0.5, 1.06], [1, 1]] }
    }
}
