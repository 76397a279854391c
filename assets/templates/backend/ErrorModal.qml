import QtQuick
import Halvora.Engine
import Halvora.Kit

Notice {
    id: root

    tone: Theme.coral
    iconSource: "icons/warning"
    titleLabel.objectName: "Headline"
    buttonText: Texts.get("ERROR_CONFIRM")
    onConfirmed: view.call("Close")

    Script { id: view; type: "ErrorMessageView"; property Item headline: root.titleLabel; property Item body: root.message }
}
