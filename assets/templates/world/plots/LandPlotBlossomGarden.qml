import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora
import "../base"

LandPlot {
    flora: Flora.blossom
    seed: 61
    builtTerraces: 1
    buildings: EventBase { flora: Flora.blossom }

    SourceArea { objectName: "Petal"; position: 0 }
    FactoryArea { objectName: "Nectar"; position: 1 }
    FactoryArea { objectName: "Lantern"; position: 2 }
}
