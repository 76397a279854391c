import QtQuick
import Halvora.Kit
import Halvora.World
import "../../town/Grid.js" as Grid
import "../../town/figures"
import "../../town/terrain"
import "../../town/terrain/Flora.js" as Flora

// The village square on the low ground of the first plot. The place at its top left is the event sign's.
Culled {
    id: root

    property int beat

    objectName: "PlayerBase"
    extent: Qt.rect(-Grid.columnWidth / 2, 0, Grid.columnWidth, Grid.shore)

    NumberAnimation on beat { from: 0; to: 8; duration: 1800; loops: Animation.Infinite; running: root.inView }

    Sprite { x: -200; y: 148; width: 424; height: 120; mode: Sprite.Stretch; source: "terrain/pad" }
    Sprite { x: -272; y: 596; width: 496; height: 124; mode: Sprite.Stretch; source: "terrain/pad" }
    Sprite { x: -68; y: 220; width: 88; height: 430; mode: Sprite.Stretch; source: "terrain/pad_small" }
    Sprite { x: -270; y: 300; width: 492; height: 262; mode: Sprite.Stretch; source: "terrain/plaza" }

    ResearchCenterBuilding { x: -24; y: 200 }
    WorkshopBuilding { x: 136; y: 204 }
    ExchangeBuilding { x: -186; y: 432 }
    MasterpieceBuilding { x: -24; y: 424 }
    ProficiencyBuilding { x: 138; y: 432 }
    ShopBuilding { x: -186; y: 654 }
    VaultBuilding { x: -24; y: 660 }
    TransferBuilding { x: 138; y: 654 }

    Scenery {
        flora: Flora.meadow
        seed: 3
        spots: [[-250, 104, "tree", 1.1], [-110, 100, "blossom"], [60, 104, "pine", 1.1], [204, 96, "tree_autumn"],
            [-252, 310, "blossom", 1.1], [-196, 300, "bush"], [190, 300, "bush_berries"], [110, 290, "flower"], [-120, 286, "flower"],
            [-252, 574, "bush"], [200, 580, "tree", 0.9], [96, 578, "flower"], [-130, 580, "flower"],
            [-170, 752, "fence"], [-78, 752, "fence"], [64, 752, "bush"], [140, 748, "flower"], [196, 756, "reeds"], [-250, 756, "rock"]]
    }

    Stroller { beat: root.beat; colour: "lilac"; stops: [[-120, 506], [-24, 530, 0], [76, 508], [-24, 500, 0]] }
    Stroller { beat: root.beat; colour: "mint"; stops: [[-96, 258], [-20, 284, 0], [70, 256]]; stopPoses: ["stand", "cheer"] }
    Stroller { beat: root.beat; colour: "rose"; stops: [[60, 716], [-108, 712]] }
}
