import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../app"
import "../../auth"
import "../../engagement"
import "../../town"

// The top of every page: who the player is and what they have.
Item {
    id: root

    objectName: "Hud"
    width: Theme.column
    height: Theme.hudHeight

    Script {
        id: topNav
        type: "TopNavView"
        property Item avatarRenderer: portrait
        property Item friendProfile: host
        property Item friendLevelText: host.levelLabel
        property Item resourcesHud: resources
        property Item levelAndPowerHud: levelAndPower
    }

    TapArea {
        objectName: "ProfileButton"
        x: 10
        y: 8
        width: portrait.size
        height: portrait.size
        onClicked: topNav.call("OpenProfileModal")

        AvatarPicture { id: portrait; size: 60 }
        // Trophies that the player has not yet seen on their own profile.
        BadgeDot { objectName: "TrophiesBadge"; x: portrait.size - width + 4; y: -2; types: ["NEW_TROPHIES"] }
    }

    HostBar { id: host; x: 84; y: 8; width: root.width - 158; onBackRequested: topNav.call("BackToGlobalMap") }

    Item {
        id: levelAndPower

        LevelBar { x: 72; y: 14 }
        PowerGauge { x: 209; y: 14 }
    }

    Item {
        id: resources

        CoinDisplay { id: coins; x: 346; y: 14 }
        ResourcesBar { x: 10; y: 74; width: root.width - 20; coinDisplay: coins }
    }

    SettingsButton { x: root.width - width - 10; y: 14 }
}
