import QtQuick
import Halvora.Engine
import Halvora.Kit

Notice {
    id: root

    title: Texts.get("VERSION_ERROR_TITLE")
    tone: Theme.sky
    iconSource: "icons/up"
    text: Texts.get("VERSION_ERROR_BODY")
    buttonText: Texts.get("VERSION_ERROR_UPDATE")
    onConfirmed: view.call("OpenStorePage")

    Script {
        id: view

        type: "VersionErrorModalView"
        property Item updateText: root.message
        property string iOSUpdateText: Texts.get("VERSION_ERROR_IOS")
        property string androidUpdateText: Texts.get("VERSION_ERROR_ANDROID")
        property string webUpdateText: Texts.get("VERSION_ERROR_WEB")
    }
}
