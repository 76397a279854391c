import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The event's booster hut: collectibles earn event workers.
Modal {
    id: root

    objectName: "EventBoosterHutModal"
    title: Texts.get("booster_hut.title")
    tone: Theme.berry
    spacing: 8
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "EventBoosterHutModalView"
        property string eventBoostAmountRowPrefab: "masterpieces/rows/BoostAmountRow"
        property string totalOfNftsTextTemplate: Texts.get("booster_hut.owned")
        property Item claimBoostButton: claim
        property Item connectFSLButton: connect
        property Item boostAmountContainer: tiers
        property var ownNftsElements: [owned]
        property var noNftsElements: [none]
        property Item totalOfNftsText: ownedText
        property Item buildingImage: hut
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: 170

        Sprite { anchors.fill: parent; source: "brand/modal_scene"; mode: Sprite.Crop }
        Sprite { id: hut; objectName: "Hut"; x: parent.width / 2 - 72; y: 150 - 112; width: 144; height: 152; source: "buildings/booster_hut" }
    }

    Paragraph { text: Texts.get("booster_hut.intro"); size: Theme.small; color: Theme.mute }

    RowLayout {
        id: owned

        objectName: "OwnsTokens"
        Layout.alignment: Qt.AlignHCenter
        spacing: 6

        Icon { size: 28; source: "icons/token" }
        Body { id: ownedText; objectName: "OwnedText" }
    }
    EmptyNote { id: none; objectName: "NoTokens"; text: Texts.get("booster_hut.no_tokens") }

    ColumnLayout { id: tiers; objectName: "Tiers"; spacing: 5 }

    footer: [
        Button { id: connect; objectName: "Connect"; visible: false; implicitWidth: 200; implicitHeight: 56; tone: Theme.sky; iconSource: "icons/link"; text: Texts.get("booster_hut.connect"); onClicked: view.call("ConnectFSLId") },
        Button { id: claim; objectName: "Claim"; visible: false; implicitWidth: 200; implicitHeight: 60; tone: Theme.leaf; sound: "claim"; text: Texts.get("booster_hut.claim"); onClicked: view.call("ClaimBooster") }
    ]
}
