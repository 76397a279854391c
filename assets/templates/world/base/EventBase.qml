import QtQuick
import Halvora.Kit
import Halvora.World
import "../../town/Grid.js" as Grid
import "../../town/figures"
import "../../town/terrain"

// The fairground on the last terrace of an event's plot.
Culled {
    id: root

    property var flora
    property int beat

    objectName: "EventBase"
    y: Grid.terraceTop(Grid.terraces - 1)
    extent: Qt.rect(-Grid.columnWidth / 2, 0, Grid.columnWidth, Grid.terraceHeight)

    NumberAnimation on beat { from: 0; to: 8; duration: 1800; loops: Animation.Infinite; running: root.inView }

    Sprite { x: -274; y: 106; width: 504; height: 134; mode: Sprite.Stretch; source: "terrain/pad" + root.flora.skin }

    TokenShopBuilding { x: -186; y: 168 }
    MasterpieceEventBuilding { x: -24; y: 164 }
    BoosterHutBuilding { x: 138; y: 168 }

    Scenery {
        flora: root.flora
        spots: [[-252, 92, "tree"], [-104, 96, "tree", 0.9], [58, 92, "tree", 0.9], [-246, 260, "bush"], [190, 262, "bush"]]
    }

    Stroller { beat: root.beat; colour: "honey"; stops: [[-130, 240], [90, 244]]; stopPoses: ["stand", "cheer"] }
}
