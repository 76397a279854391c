import QtQuick
import Halvora.Engine
import Halvora.Kit

IconButton {
    objectName: "PageInfoButton"
    iconSource: "icons/info"
    iconSize: 40
    onClicked: view.call("OnClick")

    Script { id: view; type: "PageInfoButtonView" }
}
