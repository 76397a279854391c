import QtQuick
import Halvora.Engine
import Halvora.Kit

// The name sign of an earlier masterpiece.
Item {
    objectName: "PreviousMasterpieceUI"

    Script { type: "WorldMapPreviousMasterpieceUIView"; property Item masterpieceName: sign.label; property Item masterpieceSign: sign }

    Pill {
        id: sign

        objectName: "Sign"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -8 }
        // Earlier builds stand 145 apart: a longer name shrinks rather than running into its neighbour's.
        width: Math.min(implicitWidth, 120)
        height: 24
        tone: Theme.dusk
        iconSource: "icons/history"
    }
}
