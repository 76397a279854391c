import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Card {
    padding: 8

    component ProviderIcon: Icon { visible: false; size: 38 }

    Script {
        type: "LinkedServiceRow"
        property Item connectedStateText: label
        property var connectionIcons: Array.from(icons.children)
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Item {
            id: icons
            implicitWidth: 38
            implicitHeight: 38

            ProviderIcon { source: "icons/wallet" }
            ProviderIcon { objectName: "Email"; source: "icons/mail" }
            ProviderIcon { objectName: "Phone"; source: "icons/phone" }
            ProviderIcon { objectName: "Google"; source: "icons/provider_orb" }
            ProviderIcon { objectName: "Apple"; source: "icons/provider_leaf" }
            ProviderIcon { objectName: "Discord"; source: "icons/provider_chat" }
            ProviderIcon { objectName: "FSL"; source: "icons/key" }
        }

        Body { id: label; minimumSize: 12; Layout.fillWidth: true }
    }
}
