import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora

LandPlot {
    flora: Flora.lagoon
    seed: 31

    FactoryArea { objectName: "Algae"; position: 0 }
    FactoryArea { objectName: "Oxygen"; position: 1 }
    FactoryArea { objectName: "Flexible 2"; position: 2 }
}
