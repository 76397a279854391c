import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../engagement"

// The displayed event: live, or counting down to its start. A tap leads to its land plot. A disc with the countdown
// on a tag below, small enough to stand at the screen's edge without covering the town's bubbles.
Item {
    id: root

    objectName: "EventButton"
    implicitWidth: 76
    implicitHeight: onFace.height + countdown.height - 8

    Script { id: view; type: "EventButtonView"; property Item infoText: countdown.label; property Item button: root }
    Script { type: "ButtonView"; property Item enabledButton: onFace; property Item disabledButton: offFace }

    RoundButton {
        id: onFace

        objectName: "Live"
        anchors.horizontalCenter: parent.horizontalCenter
        size: 60
        tone: Theme.berry
        iconSource: "icons/calendar"
        onClicked: view.call("OnButtonClicked")
    }
    RoundButton {
        id: offFace

        objectName: "Upcoming"
        anchors.horizontalCenter: parent.horizontalCenter
        size: 60
        visible: false
        muted: true
        iconSource: "icons/clock"
    }
    // The event's booster waits in its hut.
    BadgeDot {
        objectName: "BoosterBadge"
        x: onFace.x + onFace.width - width + 2
        y: -2
        z: 1
        types: ["CLAIMABLE_EVENT_BOOSTER"]
    }
    Pill {
        id: countdown

        objectName: "Countdown"
        anchors { horizontalCenter: parent.horizontalCenter; top: onFace.bottom; topMargin: -8 }
        tone: offFace.visible ? Theme.mute : Theme.berry
    }
}
