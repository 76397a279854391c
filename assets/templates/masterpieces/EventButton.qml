import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The displayed event: live, or counting down to its start. A tap leads to its land plot.
Item {
    id: root

    objectName: "EventButton"
    implicitWidth: 150
    implicitHeight: 54

    Script { id: view; type: "EventButtonView"; property Item infoText: info; property Item button: root }
    Script { type: "ButtonView"; property Item enabledButton: onFace; property Item disabledButton: offFace }

    Label { id: info; visible: false }

    Button {
        id: onFace

        objectName: "Live"
        anchors.fill: parent
        tone: Theme.berry
        iconSource: "icons/calendar"
        text: info.text
        onClicked: view.call("OnButtonClicked")
    }
    Button {
        id: offFace

        objectName: "Upcoming"
        anchors.fill: parent
        visible: false
        muted: true
        iconSource: "icons/clock"
        text: info.text
    }
}
