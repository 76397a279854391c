import QtQuick
import Halvora.Engine
import Halvora.Kit

Rectangle {
    anchors.fill: parent
    color: Theme.grass

    Script { type: "GameInitializer" }
    Script { type: "ScreenSizeObserver" }
}
