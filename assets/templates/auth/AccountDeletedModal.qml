import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../backend"

Notice {
    objectName: "AccountDeletedModal"
    title: Texts.get("account_deleted.title")
    tone: Theme.coral
    iconSource: "icons/trash"
    text: Texts.get("account_deleted.body")
    buttonText: Texts.get("account_deleted.close")
    onConfirmed: view.call("OnCloseButtonClicked")

    Script { id: view; type: "AccountDeletedModalView" }
}
