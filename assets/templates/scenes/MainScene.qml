import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../backend"

Rectangle {
    anchors.fill: parent
    color: Theme.grass

    Script { type: "TimeProviderUpdater" }
    Script { type: "GameInitializer" }
    Script { type: "ScreenSizeObserver" }

    OfflineIndicator { z: 100 }
}
