import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Used by the widgets' tests.
Rectangle {
    anchors.fill: parent
    color: Theme.cream

    ColumnLayout {
        x: Theme.margin
        y: Theme.margin
        width: Theme.column - 2 * Theme.margin
        spacing: Theme.gap

        LabelBar {
            objectName: "LabelBar"

            Script {
                type: "ProgressBarDecorator"
                property var progressConfigs: [{ minProgress: 0.2, color: Theme.leaf }, { minProgress: 0.5, color: Theme.honey },
                                               { minProgress: 0.5, color: Theme.coral }]
            }
        }

        ProgressBar { objectName: "EasedBar"; Layout.preferredWidth: 240 }

        Bar {
            id: countdown

            objectName: "Countdown"

            Script {
                type: "CountdownTimer"
                property Item countdownText: countdown.label
                property Item countdownSlider: countdown
                property real countdownDuration: 62
            }
        }

        RowLayout {
            StarRow { objectName: "Stars"; count: 3 }
            AmountInput { objectName: "Workers"; AmountDots { objectName: "Dots" } }
            UrlImage { objectName: "Portrait" }
        }

        InputButton { objectName: "Mail"; pattern: "@"; button.text: "Mail"; invalidText: "That is no address" }
        LinkedText { objectName: "Terms"; text: "<link=https://halvora.example/terms><u>Terms of use</u></link>" }
        TextButton { objectName: "Trap"; text: "Trap"; Script { type: "Link"; property string url: "file:///etc/passwd" } }
        CopyText { objectName: "Address"; label.text: "0x1234" }

        RowLayout {
            TwoFaceButton { text: "Claim" }
            PriceButton { text: "Upgrade"; cost: "12" }
            Toggle {}
        }

        Dropdown { objectName: "Language"; model: ["English", "Deutsch"] }

        Body {
            id: wide

            objectName: "WideOnly"
            text: "Wide"
        }

        Script { type: "ResponsiveView"; property point minResolution: Qt.point(1080, 0); property var gameObjects: [wide] }
    }

    Rectangle { objectName: "Notch"; color: Theme.ink; Script { type: "SafeAreaVisualBlocker"; property string blockDirection: "Bottom" } }
}
