import Halvora.Engine

LinkPrompt {
    objectName: "SaveAccountModal"
    unasked: true
    viewType: "SaveAccountView"
    title: Texts.get("save_account.title")
    iconSource: "icons/shield"
    text: Texts.get("save_account.body")
}
