import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Appears, with the resource's icon, when the town's research has run its time.
RoundButton {
    id: root
    objectName: "FinishedResearch"
    visible: false
    size: 60
    tone: Theme.sky
    dot: true
    Layout.alignment: Qt.AlignLeft
    onClicked: view.call("OnResourceClicked")

    Script { id: view; type: "ResearchResourceView"; property Item resourceRenderer: root }
    Script { type: "ResourceRenderer"; property Item image: glyph; property bool applyOpacityToImage: false }

    Icon { id: glyph; size: 40 }
}
