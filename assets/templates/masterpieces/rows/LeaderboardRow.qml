import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One player's rank and points on a masterpiece. A tap opens their profile.
TapArea {
    id: root

    property bool own: false

    objectName: "LeaderboardRow"
    Layout.fillWidth: true
    implicitHeight: 46
    pressedScale: 0.98

    Script {
        type: "MasterpieceLeaderboardRowView"
        property var defaultRankConfig: ({ rank: 0, isTopRank: false, outlineColor: Theme.edge, element: rank, rankText: rank })
        property var rankConfigs: [
            { rank: 1, isTopRank: true, outlineColor: Theme.honey, element: gold, rankText: rank },
            { rank: 2, isTopRank: true, outlineColor: Theme.stone, element: silver, rankText: rank },
            { rank: 3, isTopRank: true, outlineColor: Theme.cliff, element: bronze, rankText: rank }
        ]
        property Item topRankElement: glow
        property Item topRankOutline: frame
        property Item playerOutline: ownFrame
        property Item scoreText: score
        property Item profileView: root
    }
    Script { type: "ProfileView" }
    Script { type: "ProfileRenderer"; property Item avatarImage: avatar.image; property Item nameText: name; property Item button: root }

    Plate {
        id: frame

        anchors.fill: parent
        radius: 15
        minorRadius: 8
        color: Theme.white
        outline: 2
        outlineColor: Theme.edge
    }
    Plate {
        id: ownFrame

        objectName: "Own"
        anchors.fill: parent
        visible: false
        radius: 15
        minorRadius: 8
        color: Theme.pale(Theme.teal)
        outline: 3
        outlineColor: Theme.teal
    }
    Sprite { id: glow; objectName: "Glow"; x: 6; y: 3; width: 40; height: 40; visible: false; source: "effects/glow" }
    Icon { id: gold; objectName: "GoldMedal"; x: 8; y: 5; size: 36; visible: false; source: "icons/medal_gold" }
    Icon { id: silver; objectName: "SilverMedal"; x: 8; y: 5; size: 36; visible: false; source: "icons/medal_silver" }
    Icon { id: bronze; objectName: "BronzeMedal"; x: 8; y: 5; size: 36; visible: false; source: "icons/medal_bronze" }
    Body { id: rank; objectName: "Rank"; x: 6; width: 48; height: root.height; opacity: glow.visible ? 0 : 1; color: Theme.night; horizontalAlignment: Text.AlignHCenter }
    AvatarFrame { id: avatar; x: 58; y: 4; size: 38 }
    Body { id: name; objectName: "Name"; x: 104; width: score.x - x - 8; height: root.height; size: 17; markup: false }
    Body { id: score; objectName: "Points"; x: root.width - width - 14; height: root.height }
}
