import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A banner under the HUD while the device is offline. After a short wait it offers a reload.
Item {
    objectName: "NetworkMonitor"
    anchors.fill: parent

    Script { id: monitor; type: "NetworkMonitorView"; property Item indicator: banner }

    Banner {
        id: banner

        objectName: "OfflineIndicator"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.hudHeight + Theme.gap
        width: Theme.modalWidth

        Script {
            type: "ConnectionLostCountdownView"
            property Item reloadButton: reload
            property Item countdownTextObject: countdown
            property Item countdownText: countdown
            property Item message: advice
            property string countdownMessage: "OFFLINE_WAIT"
        }

        RowLayout {
            spacing: 12

            IconTile { iconSource: "icons/offline"; size: 56 }

            ColumnLayout {
                spacing: 2

                Outlined { text: Texts.get("OFFLINE_TITLE"); size: Theme.heading; horizontalAlignment: Text.AlignLeft; Layout.fillWidth: true }
                Small { id: countdown; objectName: "Countdown"; color: Theme.mist; Layout.fillWidth: true }
                Small { id: advice; text: Texts.get("OFFLINE_ADVICE"); color: Theme.mist; Layout.fillWidth: true }
            }

            Button {
                id: reload

                objectName: "Reload"
                text: Texts.get("OFFLINE_RELOAD")
                tone: Theme.sky
                implicitHeight: 48
                onClicked: monitor.call("ReloadGame")
            }
        }
    }
}
