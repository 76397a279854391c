import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One booster tier: from so many collectibles on, so many event workers.
Item {
    Layout.fillWidth: true
    implicitHeight: 44

    Script { type: "EventBoostAmountRowView"; property Item ownedText: owned; property Item extraWorkersText: workers }

    Plate { anchors.fill: parent; radius: 15; minorRadius: 8; color: Theme.white; outline: 2; outlineColor: Theme.edge }
    Icon { x: 10; y: 6; size: 32; source: "icons/token" }
    Body { id: owned; objectName: "Owned"; x: 48; width: 60; height: parent.height }
    Icon { x: parent.width - 176; y: 6; size: 32; source: "icons/worker" }
    Body { id: workers; objectName: "Workers"; x: parent.width - 136; width: 124; height: parent.height; horizontalAlignment: Text.AlignRight }
}
