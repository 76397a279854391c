import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Says when the event starts or ends. A tap tells what it is about.
TapArea {
    readonly property alias title: title
    readonly property alias countdown: countdown
    readonly property alias info: info
    readonly property alias liveMark: liveMark
    readonly property alias countdownMark: countdownMark

    objectName: "EventSign"
    width: bubble.width
    height: bubble.height
    visible: false

    Script { type: "WorldTrackerUI" }
    Script { type: "ZoomTrackerUI" }
    Script { type: "TooltipElement" }

    Bubble {
        id: bubble

        width: 138

        Caption { id: title; objectName: "Title"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Icon { id: countdownMark; size: 24; source: "icons/clock" }
            Body { id: countdown; objectName: "Countdown" }
            RedDot { id: liveMark; objectName: "Live" }
            Caption { id: info; objectName: "Info"; Layout.maximumWidth: 98; wrap: true; color: Theme.mute }
        }
    }
}
