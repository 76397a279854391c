import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

Item {
    id: root

    anchors.fill: parent

    component Tint: Plate {
        anchors.fill: parent
        visible: false
        round: true
        color: Theme.night
        outline: 2
    }

    Script {
        id: view

        type: "StorageUIView"
        property Item storageProductionView: rates
        property Item claimableView: claim
        property Item storageAmountText: stock
        property Item assignResourceIndicator: assign
    }

    ClaimBubble { id: claim; x: (root.width - width) / 2; y: 22 - height }
    StorageTutorialPointer {
        // From the right, as the storage of the first plot stands right under the top bars.
        parent: claim.button
        x: claim.button.width - 4
        y: claim.button.height / 2
        direction: "left"
        storage: root
        states: ["CLAIM_MINE", "START_FACTORY", "CLAIM_FACTORY", "WAITING_FOR_FACTORY_UPGRADABLE"]
    }

    Caption {
        id: stock

        objectName: "Stock"
        x: root.width - width - 12
        y: root.height - 22

        Plate { z: -1; anchors.centerIn: parent; width: stock.width + 16; height: 21; round: true; color: Theme.cream; outline: 1.5 }
    }

    Item {
        id: rates

        objectName: "Rates"
        x: root.width - width
        y: root.height + 32
        width: row.width + 18
        height: 26

        Script {
            type: "StorageProductionUIView"
            property Item inputsParent: inputs
            property Item outputParent: output
            property Item sign: sign
            property Item backgroundBoost: golden
            property Item backgroundBoostAd: pink
        }

        Tint { visible: output.visible; outline: 1.5 }
        Tint { id: golden; objectName: "BoostedByWorkers"; opacity: output.visible ? 1 : 0; outlineColor: Theme.honey }
        Tint { id: pink; objectName: "BoostedByAd"; opacity: output.visible ? 1 : 0; outlineColor: Theme.berry }

        Row {
            id: row

            x: 7
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Row { id: inputs; anchors.verticalCenter: parent.verticalCenter; spacing: 5 }
            Icon { id: sign; objectName: "Sign"; anchors.verticalCenter: parent.verticalCenter; size: 15; source: "icons/chevron_right" }
            Row { id: output; objectName: "Output"; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    RoundButton {
        id: assign

        objectName: "AssignResource"
        x: -10
        y: 22
        size: Theme.touch
        tone: Theme.sky
        iconSource: "icons/refresh"
        onClicked: view.call("OpenAssignResourceModal")
    }
}
