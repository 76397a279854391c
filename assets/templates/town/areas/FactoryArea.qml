import "../plots"

Area {
    id: root

    hasWorkers: true

    Plot { objectName: "DummyFactoryPlot 1"; area: root; place: 0 }
    Plot { objectName: "DummyFactoryPlot 2"; area: root; place: 1 }
    Plot { objectName: "DummyFactoryPlot 3"; area: root; place: 2 }
}
