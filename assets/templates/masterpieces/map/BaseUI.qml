import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../../auth"

// Over a player's base: whose it is and their rank. The own base also leads back to the town.
Item {
    id: root

    objectName: "BaseUI"

    Script {
        id: view

        type: "WorldMapBaseUIView"
        property Item ownBaseElement: own
        property Item rankingElement: rank
        property Item topRankingBadge: badge
        property Item rankingPositionText: rankText
        property Item profileRenderer: profile
    }

    Plate {
        id: rank

        objectName: "Rank"
        x: -6
        y: -4
        width: 38
        height: 38
        round: true
        color: Theme.night
        outline: 2
        outlineColor: Theme.ink

        Plate { id: badge; objectName: "TopBadge"; x: 2; y: 2; width: parent.width - 4; height: parent.height - 4; visible: false; round: true; color: Theme.honey; shine: 0.35 }
        Label { id: rankText; objectName: "RankText"; anchors.fill: parent; size: 17; color: Theme.white; outlined: true; horizontalAlignment: Text.AlignHCenter }
    }

    // Opens its player's profile, as the base does.
    TapArea {
        id: profile

        objectName: "Profile"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 2 }
        width: tag.implicitWidth + 16
        height: 30
        pressedScale: 0.97

        Script { type: "ProfileRenderer"; property Item avatarImage: portrait.image; property Item nameText: name; property Item button: profile }

        Plate { id: tag; anchors.fill: parent; round: true; color: Theme.night; implicitWidth: portrait.width + name.implicitWidth + 12 }
        AvatarFrame { id: portrait; x: 2; y: 1; size: 28 }
        Label { id: name; objectName: "Name"; x: 34; width: parent.width - 40; height: parent.height; size: 14; color: Theme.white; markup: false; maximumLines: 1 }
    }

    Item {
        id: own

        objectName: "OwnBase"
        anchors.fill: parent

        RoundButton {
            objectName: "Back"
            anchors { right: parent.left; verticalCenter: parent.verticalCenter; rightMargin: 18 }
            iconSource: "icons/back"
            tone: Theme.sky
            onClicked: view.call("HandleBackButtonClick")
        }
    }
}
