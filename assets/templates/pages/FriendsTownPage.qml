import QtQuick
import Halvora.Engine
import Halvora.Widgets
import "../world"

MapPage {
    objectName: "FriendsTownPage"
    page: "FRIENDS_HALVORA"
    cameraType: "CraftMap"
    showNavigationArrows: true

    Script {
        type: "FriendsHalvoraInitializer"
        property Component halvoraTemplate: Component { HalvoraMap { objectName: "FriendHalvora"; view: "FriendHalvoraMapView" } }
        property var containers: [overlays.plotOverlays, overlays.buildingOverlays]
    }

    Script { type: "FriendHalvoraUiView"; property Item landPlotsUI: overlays; property Item playerBaseView: overlays }

    TownOverlays { id: overlays; view: "FriendLandPlotsUIView" }
}
