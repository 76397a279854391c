import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora
import "../base"

LandPlot {
    flora: Flora.frost
    seed: 71
    builtTerraces: 1
    buildings: EventBase { flora: Flora.frost }

    SourceArea { objectName: "Frost"; position: 0 }
    FactoryArea { objectName: "Crystal"; position: 1 }
}
