import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

TapArea {
    id: root

    property bool own: false
    readonly property string medal: ["gold", "silver", "bronze"][rank.text - 1] ?? ""

    Layout.fillWidth: true
    implicitHeight: 46
    pressedScale: 0.98

    Script {
        type: "ProficiencyLeaderboardListElementView"
        property Item walletProfileView: root
        property Item rankText: rank
        property Item collectedAmountText: amount
    }
    Script { type: "ProfileView" }
    Script { type: "ProfileRenderer"; property Item avatarImage: avatar.image; property Item nameText: name; property Item button: root }

    Plate {
        anchors.fill: parent
        radius: 15
        minorRadius: 8
        color: root.own ? Theme.pale(Theme.teal) : Theme.white
        outline: 2
        outlineColor: root.own ? Theme.teal : Theme.edge
    }
    Icon { x: 12; y: 5; size: 36; source: root.medal ? "icons/medal_" + root.medal : "" }
    Body { id: rank; objectName: "Rank"; x: 6; width: 48; height: root.height; opacity: root.medal ? 0 : 1; color: Theme.night; horizontalAlignment: Text.AlignHCenter }
    AvatarFrame { id: avatar; x: 58; y: 4; size: 38 }
    Body { id: name; x: 104; width: amount.x - x - 8; height: root.height; size: 17; markup: false }
    Body { id: amount; objectName: "Amount"; x: root.width - width - 14; height: root.height }
}
