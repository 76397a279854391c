import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora

LandPlot {
    flora: Flora.iron
    seed: 41

    FactoryArea { objectName: "Lava"; position: 0 }
    FactoryArea { objectName: "Steel"; position: 1 }
    FactoryArea { objectName: "Flexible 2"; position: 2 }
}
