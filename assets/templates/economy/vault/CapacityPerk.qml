import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// What an upgrade of the vault does for one slot: its room, and what is added, or that the slot is new.
Card {
    padding: 7
    radius: 15
    minorRadius: 8

    Script {
        type: "VaultUpgradeCapacityRenderer"
        property Item resourceRenderer: capacity
        property Item addedCapacityText: added.label
        property Item newResourceRibbon: ribbon
    }

    RowLayout {
        Layout.leftMargin: 5
        Layout.rightMargin: 5
        spacing: 9

        ResourceAmount { id: capacity; objectName: "Capacity"; size: 28; opacityOnEmpty: 1 }
        Body { text: Texts.get("vault.capacity"); color: Theme.mute; Layout.fillWidth: true }
        Pill { id: ribbon; objectName: "New"; tone: Theme.berry; text: Texts.get("vault.new_slot") }
        Pill { id: added; objectName: "Added"; Layout.minimumWidth: 62; tone: Theme.leaf; pale: true; visible: label.text !== "" }
    }
}
