import "../../town/areas"
import "../../town/terrain/Flora.js" as Flora

LandPlot {
    flora: Flora.cinder
    seed: 21

    SourceArea { objectName: "Fire"; position: 0 }
    FactoryArea { objectName: "Heat"; position: 1 }
    FactoryArea { objectName: "Stone"; position: 2 }
    FactoryArea { objectName: "Glass"; position: 3 }
}
