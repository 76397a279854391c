import QtQuick
import Halvora.Kit
import "../../app"

// The top of every page: who the player is and what they have.
Item {
    id: root

    objectName: "Hud"
    width: Theme.column
    height: Theme.hudHeight

    AvatarFrame { objectName: "ProfileButton"; x: 10; y: 8; size: 60 }

    Item {
        id: levelAndPower

        LevelBar { x: 72; y: 14 }
    }

    Item {
        id: resources

        CoinDisplay { id: coins; x: 346; y: 14 }
        ResourcesBar { x: 10; y: 74; width: root.width - 20; coinDisplay: coins }
    }

    SettingsButton { x: root.width - width - 10; y: 14 }
}
