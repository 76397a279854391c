import QtQuick
import Halvora.Engine
import Halvora.Kit

Notice {
    title: Texts.get("MAINTENANCE_TITLE")
    tone: Theme.honey
    iconSource: "icons/hammer"
    text: Texts.get("MAINTENANCE_BODY")
    buttonText: Texts.get("MAINTENANCE_RETRY")
    onConfirmed: view.call("Close")

    Script { id: view; type: "MaintenanceModeModalView" }
}
