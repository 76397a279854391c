import QtQuick
import Halvora.Engine

// Used by the engine's tests: each inline template has one fault.
Item {
    property Component wrongType: Component {
        Item { Script { type: "NoSuchView" } }
    }
    property Component wrongField: Component {
        Item { Script { type: "RowProbe"; property int colour: 1 } }
    }
    property Component missingField: Component {
        Item { Script { type: "ShelfProbe" } }
    }
    property Component wrongWidget: Component {
        Item { id: plain; Script { type: "ShelfProbe"; property Item title: plain } }
    }
    property Component wrongOperation: Component {
        MouseArea { onClicked: row.call("Vanish"); Script { id: row; type: "RowProbe" } }
    }
}
