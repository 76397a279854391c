import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora
import "../base"

LandPlot {
    flora: Flora.meadow
    seed: 1
    woodedLowGround: false
    buildings: PlayerBase {}

    SourceArea { objectName: "Earth"; position: 0 }
    FactoryArea { objectName: "Mud"; position: 1 }
    FactoryArea { objectName: "Clay"; position: 2 }
    FactoryArea { objectName: "Sand"; position: 3 }
}
