import QtQuick
import Halvora.Engine
import Halvora.Kit

// Used by the tests and the benchmark of lists.
ScrollList {
    id: root

    anchors.fill: parent

    Script { type: "NameList"; property Item rowParent: root.rows }

    Heading { objectName: "Header"; text: "Names" }
}
