import QtQuick
import Halvora.Engine
import Halvora.Kit

// Used by the engine's tests: a list, buttons, a field and a clip.
Item {
    id: root

    anchors.fill: parent

    Script {
        id: view
        type: "ShelfProbe"
        property Item title: title
        property Item rows: rows
        property Item animator: root
        property int firstNumber: 7
        property Component row: Component {
            MouseArea {
                objectName: "Row"
                width: 540
                height: 100
                onClicked: row.call("Remove")

                Script { id: row; type: "RowProbe" }
            }
        }
    }

    SequentialAnimation {
        objectName: "Fade"

        PauseAnimation { duration: 500 }
        NumberAnimation { target: title; property: "opacity"; to: 0; duration: 500 }
    }

    Body { id: title; objectName: "Title" }
    Button { objectName: "Add"; y: 60; text: Texts.get("add"); onClicked: view.call("Add", 2) }
    InputField { objectName: "Field"; y: 140; width: 200 }

    Flickable {
        objectName: "List"
        y: 300
        width: 540
        height: 300
        contentHeight: rows.height
        clip: true

        Column { id: rows; objectName: "Rows" }
    }
}
