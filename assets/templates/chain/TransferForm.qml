import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../ui"

// One direction of the transfer page. Its initializer picks the controller and the resources.
Card {
    id: root

    property bool toChain: false
    property Item history

    tone: Theme.oat
    spacing: Theme.gap

    Script {
        type: "ChainTransferInitializer"
        property bool transferToChain: root.toChain
        property Item resourceView: held
        property Item onChainResourceView: onChainHeld
        property Item transferView: root
    }

    Script {
        id: form

        type: "ChainTransferView"
        property Item amountInput: amount
        property Item selectedSymbolView: symbol
        property Item activeTransferButton: active
        property Item disabledTransferButton: disabled
        property Item walletAddress: root.toChain ? address : null
        property Item smartWalletAddress: root.toChain ? null : smartWallet
        property Item canvasGroup: inputs
        property Item transferButtons: buttons
        property Item pendingObject: pending
        property Item transferListView: root.history
    }

    ColumnLayout {
        id: inputs

        Layout.fillWidth: true
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Small { text: root.toChain ? Texts.get("chain.you_send_game") : Texts.get("chain.you_send_wallet"); color: Theme.mute }
            Item { Layout.fillWidth: true }
            Small { text: Texts.get("chain.you_have"); color: Theme.mute }
            ResourceCost { id: held; objectName: "Held"; size: 26; followsAccount: false }
            OnChainResource { id: onChainHeld; objectName: "HeldOnChain"; size: 26 }
        }

        RowLayout {
            spacing: Theme.gap

            TapArea {
                objectName: "Symbol"
                implicitWidth: 92
                implicitHeight: 52
                onClicked: form.call("OpenSymbolSelection")

                Well {
                    anchors.fill: parent
                    padding: 4

                    RowLayout {
                        spacing: 6

                        Item {
                            id: symbol

                            implicitWidth: 40
                            implicitHeight: 40

                            Script { type: "ResourceSymbolView"; property Item image: symbolIcon }
                            Icon { id: symbolIcon; anchors.centerIn: parent; size: 38 }
                        }

                        Icon { size: 22; source: "icons/chevron_down_dark" }
                    }
                }
            }

            InputField {
                id: amount

                objectName: "AmountInput"
                Layout.fillWidth: true
                placeholderText: "0"
                rightPadding: max.width + 14
                maximumLength: 12
                inputMethodHints: Qt.ImhFormattedNumbersOnly

                Button {
                    id: max

                    objectName: "Max"
                    anchors { right: parent.right; rightMargin: 7; verticalCenter: parent.verticalCenter }
                    implicitHeight: 38
                    tone: Theme.honey
                    text: Texts.get("kit_max")
                    onClicked: form.call("SetMaxAmount")
                }
            }
        }

        InputField {
            id: address

            objectName: "WalletAddress"
            visible: root.toChain
            Layout.fillWidth: true
            placeholderText: Texts.get("chain.address_hint")
            maximumLength: 42
        }

        RowLayout {
            visible: !root.toChain
            spacing: 6

            Caption { text: Texts.get("chain.paying_wallet"); color: Theme.mute }
            Caption { id: smartWallet; objectName: "SmartWallet"; Layout.fillWidth: true; markup: false; minimumSize: 10 }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 60

        RowLayout {
            id: buttons

            anchors.fill: parent
            spacing: Theme.gap

            TextButton {
                objectName: "SwitchWallet"
                visible: !root.toChain
                text: Texts.get("chain.switch_wallet")
                onClicked: form.call("SwitchWallet")
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: active

                    anchors.fill: parent
                    visible: false

                    Button {
                        objectName: "Transfer"
                        anchors.fill: parent
                        text: root.toChain ? Texts.get("chain.withdraw") : Texts.get("chain.deposit")
                        iconSource: root.toChain ? "icons/withdraw" : "icons/deposit"
                    }
                }

                Item {
                    id: disabled

                    anchors.fill: parent

                    Button {
                        objectName: "TransferDisabled"
                        anchors.fill: parent
                        muted: true
                        text: root.toChain ? Texts.get("chain.withdraw") : Texts.get("chain.deposit")
                        iconSource: root.toChain ? "icons/withdraw" : "icons/deposit"
                    }
                }
            }
        }

        RowLayout {
            id: pending

            objectName: "Pending"
            anchors.centerIn: parent
            visible: false
            spacing: Theme.gap

            Spinner { implicitWidth: 36; implicitHeight: 36 }
            Body { text: Texts.get("chain.pending") }
        }
    }
}
