import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    id: root

    panelWidth: 450
    tone: Theme.coral
    onDismissed: view.call("Close")

    Script { id: view; type: "StopFactoriesModalView"; property Item headerText: root.titleLabel }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 96; source: "zibs/coral_sad" }
    Paragraph { Layout.bottomMargin: 6; text: Texts.get("stop_factories_modal_body") }

    footer: [
        Button {
            objectName: "Keep"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            tone: Theme.sky
            text: Texts.get("stop_factories_modal_keep")
            onClicked: view.call("Close")
        },
        Button {
            objectName: "Confirm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            tone: Theme.coral
            text: Texts.get("stop_factories_modal_stop")
            onClicked: view.call("Confirm")
        }
    ]
}
