import QtQuick

RoundButton {
    objectName: "Close"
    size: 46
    sound: "close"
    tone: Theme.coral
    iconSource: "icons/close"
}
