import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../progression"
import "../world/upgrade"

GamePage {
    objectName: "VaultPage"
    page: "VAULT"
    title: Texts.get("page_vault")
    tone: Theme.lilac

    Script { type: "VaultInitializer"; property Item vaultView: tiles }
    Script { type: "StaticBuildingTypeProviderView"; property string buildingType: "VAULT" }
    Script { type: "BuildingPageView" }

    FeatureBanner {
        building: "buildings/vault_3"
        text: Texts.get("vault.intro")

        RowLayout {
            spacing: 8

            LevelStar { id: star; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
            Body { text: Texts.get("vault.level"); color: Theme.mist; Layout.fillWidth: true }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 52

            Button { id: claim; objectName: "Claim"; anchors.fill: parent; text: Texts.get("vault.claim"); sound: "claim"; onClicked: vault.call("ClaimResources") }
            Button { id: nothing; objectName: "NothingToClaim"; anchors.fill: parent; muted: true; sound: "error"; text: Texts.get("vault.nothing_to_claim") }
        }
        BuildingUpgradeButton {}
    }

    ScrollList {
        id: tiles

        objectName: "VaultSlots"
        Layout.fillHeight: true
        columns: 2

        Script {
            id: vault

            type: "VaultView"
            property Item rowParent: tiles.rows
            property Item claimButton: claim
            property Item nothingToClaimButton: nothing
            property Item vaultLevelText: star.label
        }
    }
}
