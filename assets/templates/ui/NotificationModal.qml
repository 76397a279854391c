import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    id: root

    panelWidth: 450
    closable: false

    Script {
        id: view

        type: "NotificationModalView"
        property Item headerText: root.titleLabel
        property Item bodyText: body
        property Item buttonText: button.label
    }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 110; source: "zibs/wave" }
    Paragraph { id: body; objectName: "Body"; Layout.bottomMargin: 6 }

    footer: Button { id: button; objectName: "OkButton"; Layout.minimumWidth: 200; onClicked: view.call("Close") }
}
