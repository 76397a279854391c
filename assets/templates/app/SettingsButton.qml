import QtQuick
import Halvora.Engine
import Halvora.Kit

RoundButton {
    objectName: "SettingsButton"
    size: Theme.touch
    tone: Theme.lilac
    iconSource: "icons/gear"
    onClicked: view.call("HandleClick")

    Script { id: view; type: "SettingsButtonView" }
}
