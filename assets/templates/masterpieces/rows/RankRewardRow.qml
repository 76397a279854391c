import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// One rank-reward tier: the ranks it covers, its medal and its rewards.
Item {
    id: root

    Layout.fillWidth: true
    implicitHeight: 84

    Script {
        type: "LeaderboardRewardRowView"
        property Item achievedReward: earned
        property var topRankBadges: [gold, silver, bronze]
        property Item defaultRankBadge: plain
        property Item itemList: items
        property Item rankText: rank
    }

    Plate { anchors.fill: parent; radius: 18; minorRadius: 9; color: Theme.white; outline: 2; outlineColor: Theme.edge }
    Plate { id: earned; objectName: "Earned"; anchors.fill: parent; visible: false; radius: 18; minorRadius: 9; color: Theme.pale(Theme.leaf); outline: 3; outlineColor: Theme.leaf }

    Icon { id: gold; objectName: "GoldMedal"; x: 10; y: 8; size: 46; visible: false; source: "icons/medal_gold" }
    Icon { id: silver; objectName: "SilverMedal"; x: 10; y: 8; size: 46; visible: false; source: "icons/medal_silver" }
    Icon { id: bronze; objectName: "BronzeMedal"; x: 10; y: 8; size: 46; visible: false; source: "icons/medal_bronze" }
    Icon { id: plain; objectName: "PlainBadge"; x: 10; y: 8; size: 46; visible: false; source: "icons/trophy" }
    Small { id: rank; objectName: "Ranks"; x: 4; y: 56; width: 58; horizontalAlignment: Text.AlignHCenter; color: Theme.night }

    RowLayout { id: items; objectName: "Rewards"; x: 72; height: parent.height; spacing: 6 }
}
