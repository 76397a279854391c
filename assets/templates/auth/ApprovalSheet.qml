import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Slides up from below, in dark colours: it stands for another app.
Rectangle {
    id: root

    property alias detail: detail.text

    objectName: "ApprovalSheet"
    anchors.fill: parent
    color: Theme.dim

    Script { id: view; type: "WalletApprovalView"; property Item asker: asker; property Item question: question }

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Banner {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Theme.column - Theme.margin
        padding: Theme.margin
        spacing: 14

        NumberAnimation on anchors.bottomMargin { from: -300; to: Theme.gap; duration: Theme.openTime; easing.type: Easing.OutCubic }

        RowLayout {
            spacing: 12

            IconTile { iconSource: "icons/key"; color: Theme.mist }
            Heading { id: asker; objectName: "Asker"; color: Theme.white; Layout.fillWidth: true }
            Pill { text: Texts.get("approval.stand_in"); tone: Theme.honey; pale: true }
        }

        Paragraph { id: question; color: Theme.white; horizontalAlignment: Text.AlignLeft }

        Well {
            visible: detail.text !== ""
            color: Theme.ink

            Paragraph { id: detail; markup: false; size: Theme.caption + 1; maximumLines: 16; color: Theme.mist; horizontalAlignment: Text.AlignLeft }
        }

        RowLayout {
            spacing: 12

            Button { objectName: "Reject"; text: Texts.get("approval.reject"); tone: Theme.coral; Layout.fillWidth: true; Layout.preferredWidth: 1; onClicked: view.call("Answer", false) }
            Button { objectName: "Approve"; text: Texts.get("approval.approve"); Layout.fillWidth: true; Layout.preferredWidth: 1; onClicked: view.call("Answer", true) }
        }
    }
}
