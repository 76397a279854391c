import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Asks for the one-time code that was sent to `recipient`.
ColumnLayout {
    id: root

    readonly property alias recipient: recipient

    signal resendRequested

    spacing: 14

    Script {
        type: "OTPVerifyView"
        property Item sendingState: sending
        property Item verifyState: verify
        property Item submitButton: submit
        property Item otpInputField: field
        property Item errorMessageText: error
        property Item loader: loader
        property Item resendButton: resend
        property Item resendButtonText: resendLabel
        property string resendText: Texts.get("code.resend")
        property string resendTextWithSeconds: Texts.get("code.resend_in")
    }
    Script { type: "CodeInboxView"; property Item message: inbox; property Item code: inboxCode }

    ColumnLayout {
        spacing: 0

        Paragraph { text: Texts.get(sending.visible ? "code.sending" : "code.sent") }
        Heading { id: recipient; objectName: "Recipient"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
    }

    Ring { id: sending; Layout.alignment: Qt.AlignHCenter; Layout.margins: 16 }

    ColumnLayout {
        id: verify
        spacing: 12

        InputField {
            id: field
            objectName: "Code"
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 280
            implicitHeight: 68
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
            font { family: Theme.inputFont.family; bold: true; pixelSize: 36; letterSpacing: 8 }
            invalid: error.visible
        }

        Paragraph { id: error; objectName: "CodeError"; visible: false; size: Theme.small; color: Theme.bad }

        TwoFaceButton { id: submit; implicitWidth: 280; text: Texts.get("code.verify") }
        Spinner { id: loader; size: 56; Layout.alignment: Qt.AlignHCenter }

        TapArea {
            id: resend
            objectName: "Resend"
            Layout.fillWidth: true
            onClicked: root.resendRequested()

            Small {
                id: resendLabel
                anchors.fill: parent
                color: resend.enabled ? Theme.shade(Theme.sky) : Theme.mute
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Card {
        id: inbox
        tone: Theme.honey

        RowLayout {
            spacing: 12

            Icon { size: 44; source: "icons/mail" }

            ColumnLayout {
                spacing: 0

                Body { text: Texts.get("code.inbox"); Layout.fillWidth: true }
                Caption { text: Texts.get("code.inbox_reason"); Layout.fillWidth: true }
            }

            Heading { id: inboxCode; objectName: "InboxCode"; size: Theme.title }
        }
    }
}
