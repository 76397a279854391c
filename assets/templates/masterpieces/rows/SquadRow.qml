import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One squad's rank and points.
Item {
    objectName: "SquadRow"
    Layout.fillWidth: true
    implicitHeight: 44

    Script {
        type: "SquadLeaderboardRowView"
        property Item rankText: rank
        property Item playerOutline: own
        property Item scoreText: score
        property Item squadNameText: name
    }

    Plate { anchors.fill: parent; radius: 15; minorRadius: 8; color: Theme.white; outline: 2; outlineColor: Theme.edge }
    Plate { id: own; objectName: "Own"; anchors.fill: parent; visible: false; radius: 15; minorRadius: 8; color: "transparent"; outline: 3; outlineColor: Theme.teal }
    Body { id: rank; objectName: "Rank"; x: 6; width: 40; height: parent.height; horizontalAlignment: Text.AlignHCenter }
    Body { id: name; objectName: "Name"; x: 52; width: score.x - x - 8; height: parent.height; markup: false }
    Body { id: score; objectName: "Points"; x: parent.width - width - 14; height: parent.height }
}
