import QtQuick

RoundButton {
    objectName: "Close"
    size: 46
    tone: Theme.coral
    iconSource: "icons/close"
}
