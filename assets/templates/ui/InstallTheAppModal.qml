import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    title: Texts.get("install_title")
    tone: Theme.sky
    onDismissed: closer.call("Close")

    Script { id: view; type: "InstallTheAppModalView" }
    Script { id: closer; type: "MessageViewCloser" }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 120; source: "brand/app_icon" }
    Paragraph { Layout.bottomMargin: 6; text: Texts.get("install_body") }

    footer: [
        Button {
            objectName: "AndroidStore"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            iconSource: "icons/phone"
            text: "Android"
            onClicked: view.call("OpenGooglePlayStore")
        },
        Button {
            objectName: "IOSStore"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            tone: Theme.sky
            iconSource: "icons/phone"
            text: "iOS"
            onClicked: view.call("OpenAppStore")
        }
    ]
}
