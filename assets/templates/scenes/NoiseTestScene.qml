import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The content tools: a preview of 2D noise that is drawn again at every change, and the badge processor.
Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.cream

    Sprite {
        id: preview

        property string noiseType
        property string fractalType
        property real frequency
        property real threshold

        objectName: "NoisePreview"
        x: (root.width - width) / 2
        y: 40
        width: 384
        height: 384

        Script {
            id: noise

            type: "NoiseTest"
            property real frequency: 0.05
            property real displayThreshold: 1
        }
    }

    Item {
        objectName: "BadgeGenerators"
        visible: false

        Script { type: "BadgeGenerator" }
    }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 460
        spacing: 10

        Script { id: badges; type: "BadgesProcessor"; property string badgesFolder: "badges" }

        RowLayout {
            Layout.fillWidth: true

            Button { objectName: "NoiseType"; Layout.fillWidth: true; tone: Theme.sky; text: preview.noiseType; onClicked: noise.call("NextNoiseType") }
            Button { objectName: "FractalType"; Layout.fillWidth: true; tone: Theme.sky; text: preview.fractalType; onClicked: noise.call("NextFractalType") }
        }

        Body { Layout.fillWidth: true; text: Texts.get("test_noise_frequency") + " " + preview.frequency.toFixed(3) }
        Slider { objectName: "Frequency"; Layout.fillWidth: true; from: 0.005; to: 0.2; value: 0.05; onMoved: noise.call("SetFrequency", value) }
        Body { Layout.fillWidth: true; text: Texts.get("test_noise_threshold") + " " + preview.threshold.toFixed(2) }
        Slider { objectName: "Threshold"; Layout.fillWidth: true; from: -1; to: 1; value: 1; onMoved: noise.call("SetDisplayThreshold", value) }
        Button { objectName: "ProcessBadges"; Layout.fillWidth: true; tone: Theme.honey; text: Texts.get("test_noise_badges"); onClicked: badges.call("Process") }
    }
}
