import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

Modal {
    id: root

    // Signing in, rather than linking to the account that is signed in.
    property bool login: false

    objectName: "ConnectModal"
    title: Texts.get(login ? "connect.login_title" : "connect.link_title")
    tone: Theme.sky
    closable: closeButton.visible
    onDismissed: view.call("Close")

    Script {
        id: view
        type: "ConnectModalView"
        property Item backArrow: back
        property Item closeButton: root.closeButton
        property Item methodSelectionPanel: methods
        property Item socialLoginPanel: social
        property Item verifySocialLoginPanel: hint
        property Item socialSigningInPanel: signingIn
        property Item socialErrorPanel: failure
        property Item socialErrorPanelTryAgain: tryAgain
        property Item socialErrorPanelUnauthorized: unauthorized
        property Item verifyEmailAndPhonePanel: codePanel
        property Item currentEmailOrPhoneText: codeEntry.recipient
        property Item countryCodeDropdown: country
        property Item emailInput: email
        property Item phoneInput: phone
        property Item otpVerify: codeEntry
    }

    RoundButton {
        id: back
        objectName: "Back"
        parent: root.panel
        x: -10
        y: -11
        size: 46
        tone: Theme.lilac
        iconSource: "icons/back"
        onClicked: view.call("ResetState")
    }

    ColumnLayout {
        id: methods
        spacing: Theme.gap

        Paragraph { text: Texts.get(root.login ? "connect.login_intro" : "connect.link_intro"); size: Theme.small }

        ColumnLayout {
            id: social
            spacing: Theme.gap

            Script { type: "InputButtonViewGroup"; property var inputButtonViews: [email, phone] }

            RowLayout {
                spacing: Theme.gap

                Repeater {
                    model: [["Google", "orb"], ["Apple", "leaf"], ["Discord", "chat"]]

                    MethodButton {
                        required property var modelData
                        objectName: text
                        text: modelData[0]
                        iconSource: "icons/provider_" + modelData[1]
                        compact: true
                        Layout.preferredWidth: 1
                        onClicked: view.call("ConnectOAuth", text)
                    }
                }
            }

            InputButton {
                id: email
                objectName: "Email"
                button.text: Texts.get("connect.email")
                button.iconSource: "icons/mail"
                field.placeholderText: Texts.get("connect.email_placeholder")
                invalidText: Texts.get("connect.email_invalid")
                pattern: "^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"
                field.inputMethodHints: Qt.ImhEmailCharactersOnly
            }

            InputButton {
                id: phone
                objectName: "Phone"
                button.text: Texts.get("connect.phone")
                button.iconSource: "icons/phone"
                field.placeholderText: Texts.get("connect.phone_placeholder")
                invalidText: Texts.get("connect.phone_invalid")
                pattern: "^[ ()./-]*(\\d[ ()./-]*){4,14}$"
                field.inputMethodHints: Qt.ImhDialableCharactersOnly

                Dropdown {
                    id: country
                    objectName: "Country"
                    Layout.fillWidth: false
                    implicitWidth: 140
                    implicitHeight: 56
                    leftPadding: 12
                    rightPadding: 36
                    popup.width: phone.width
                    contentItem: Body { id: countryLabel }

                    Script {
                        type: "PhoneCountryCodeDropdown"
                        property Item countryDropdown: country
                        property Item label: countryLabel
                        property Item phoneInputField: phone.field
                    }
                }
            }
        }

        Section { text: Texts.get("connect.wallets"); Layout.topMargin: 4 }
        MethodButton { objectName: text; text: "MetaMask"; iconSource: "icons/provider_gem"; onClicked: view.call("ConnectMetamask") }
        MethodButton { objectName: text; text: "WalletConnect"; iconSource: "icons/provider_link"; onClicked: view.call("UseWalletConnect") }
        MethodButton { objectName: text; text: "Ronin Wallet"; iconSource: "icons/provider_shield"; onClicked: view.call("UseRoninConnect") }
    }

    ColumnLayout {
        id: signingIn
        objectName: "SigningIn"
        spacing: Theme.gap

        Ring { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 16 }
        Paragraph { text: Texts.get("connect.connecting"); size: Theme.heading; color: Theme.ink }
    }

    // An error takes the place of whichever of these two panels is up.
    ColumnLayout {
        visible: !failure.visible && !methods.visible

        Paragraph { id: hint; text: Texts.get("connect.finish_outside"); size: Theme.small; Layout.bottomMargin: 12 }

        ColumnLayout {
            id: codePanel

            CodeEntry { id: codeEntry; onResendRequested: view.call("RetryLastMethod") }
        }
    }

    ColumnLayout {
        id: failure
        objectName: "ErrorPanel"
        spacing: 14

        Emblem { iconSource: "icons/warning"; tone: Theme.coral }

        ColumnLayout {
            id: tryAgain
            spacing: 14

            Paragraph { text: Texts.get("connect.failed") }
            Button { objectName: "TryAgain"; text: Texts.get("connect.try_again"); Layout.preferredWidth: 260; onClicked: view.call("RetryLastMethod") }
        }

        ColumnLayout {
            id: unauthorized
            objectName: "Unauthorized"
            spacing: 14

            Paragraph { text: Texts.get("connect.unauthorized") }
            Button { text: Texts.get("connect.other_method"); tone: Theme.sky; Layout.preferredWidth: 300; onClicked: view.call("ResetState") }
        }
    }
}
