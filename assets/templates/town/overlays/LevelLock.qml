import QtQuick
import Halvora.Engine
import Halvora.Kit

// A padlock over the level that opens it.
Column {
    readonly property alias level: level

    spacing: -5

    Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 32; source: "icons/lock" }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Outlined { text: Texts.get("town_level_short") }
        Outlined { id: level; objectName: "UnlockLevel" }
    }
}
