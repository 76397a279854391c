import QtQuick
import Halvora.Engine
import Halvora.Widgets

MapPage {
    objectName: "MasterpieceMapPage"
    page: "MASTERPIECE_MAP"
    cameraType: "MasterpieceMap"

    Script {
        type: "WorldMapInitializer"
        property Item basesUIParent: bases
        property Item masterpiecesUIParent: masterpieces
    }

    Item { id: bases; objectName: "BasesUI"; anchors.fill: parent }
    Item { id: masterpieces; objectName: "MasterpiecesUI"; anchors.fill: parent }
}
