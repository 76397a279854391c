import QtQuick
import Halvora.Engine
import Halvora.Kit

// A paragraph whose <link=address> parts open in the browser.
Paragraph {
    Script { id: view; type: "TextWithUrlLinkView" }

    MouseArea { anchors.fill: parent; onClicked: mouse => view.call("OnPointerClick", mouse.x, mouse.y) }
}
