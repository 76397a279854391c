import QtQuick
import Halvora.Engine
import Halvora.Kit

Label {
    size: 14
    color: Theme.white

    Script { type: "StorageProductionDetailView" }
}
