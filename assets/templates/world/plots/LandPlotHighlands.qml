import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora

LandPlot {
    flora: Flora.highland
    seed: 51

    FactoryArea { objectName: "Gas"; position: 0 }
    FactoryArea { objectName: "Flexible 1"; position: 1 }
    FactoryArea { objectName: "Flexible 2"; position: 2 }
}
