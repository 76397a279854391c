import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora

LandPlot {
    flora: Flora.riverside
    seed: 11

    SourceArea { objectName: "Water"; position: 0 }
    FactoryArea { objectName: "Copper"; position: 1 }
    FactoryArea { objectName: "Seawater"; position: 2 }
    FactoryArea { objectName: "Ceramics"; position: 3 }
}
