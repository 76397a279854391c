import QtQuick
import Halvora.Engine
import Halvora.Kit

// For a page whose BuildingPageView lies above it.
Button {
    id: root

    objectName: "UpgradeBuilding"
    implicitHeight: 46
    tone: Theme.honey
    iconSource: "icons/up"
    text: Texts.get("town_upgrade")

    Script { type: "BuildingUpgradeButtonRenderer"; property Item upgradeButton: root }
}
