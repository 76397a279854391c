import "../figures"
import "../plots"

// A terrace with one mine or creature hut, and a long belt through a garden.
Area {
    id: root

    garden: [[-84, 112, "tree", 1.25], [-24, 100, "tree", 1.05], [38, 116, "tree", 1.2], [-112, 140, "bush", 0.9],
        [70, 146, "bush", 0.8], [-150, 256, "fence"], [-58, 256, "fence"], [76, 258, "bush"]]

    front: [
        Stroller { beat: root.beat; colour: "coral"; stops: [[-104, 178], [-60, 160, 0], [-24, 176]] },
        Stroller { beat: root.beat; colour: "sky"; stops: [[58, 172], [4, 162]]; stopPoses: ["stand", "cheer"] }
    ]

    Plot { objectName: "DummyFactoryPlot 1"; area: root; place: 2; beltRun: "long" }
}
