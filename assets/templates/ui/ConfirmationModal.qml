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

        type: "ConfirmationModalView"
        property Item headerText: root.titleLabel
        property Item bodyText: body
        property Item okText: ok.label
        property Item cancelText: cancel.label
    }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 72; source: "icons/question" }
    Paragraph { id: body; objectName: "Body"; Layout.bottomMargin: 6 }

    footer: [
        Button {
            id: cancel

            objectName: "CancelButton"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            tone: Theme.coral
            onClicked: view.call("HandleClose")
        },
        Button { id: ok; objectName: "OkButton"; Layout.fillWidth: true; Layout.preferredWidth: 1; onClicked: view.call("HandleOK") }
    ]
}
