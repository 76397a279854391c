import Halvora.Engine
import Halvora.Kit

LinkPrompt {
    objectName: "TrophyConnectModal"
    viewType: "TrophyConnectModalView"
    title: Texts.get("trophy_connect.title")
    tone: Theme.honey
    iconSource: "icons/trophy"
    text: Texts.get("trophy_connect.body")
}
