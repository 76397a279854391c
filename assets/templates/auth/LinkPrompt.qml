import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Asks a guest to link a sign-in method. `viewType` is SaveAccountView or a kind of it.
Modal {
    id: root

    property alias viewType: view.type
    property alias iconSource: emblem.iconSource
    property alias text: message.text

    spacing: 14
    onDismissed: view.call("Close", false)

    Script { id: view }

    Emblem { id: emblem; tone: root.tone }
    Paragraph { id: message }
    Button { objectName: "Connect"; text: Texts.get("save_account.connect"); Layout.preferredWidth: 300; onClicked: view.call("OpenWalletConnectModal") }
    TextButton { objectName: "Later"; text: Texts.get("save_account.later"); Layout.topMargin: -8; onClicked: root.dismissed() }
}
