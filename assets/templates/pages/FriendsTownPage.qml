import Halvora.Widgets

MapPage {
    objectName: "FriendsTownPage"
    page: "FRIENDS_HALVORA"
    cameraType: "CraftMap"
    showNavigationArrows: true
    restoreCameraPositionWhenHidden: false
}
