import QtQuick
import Halvora.Engine
import Halvora.Kit

// A page that looks at a map through the camera. It holds what is drawn over the map.
Item {
    id: root

    // The names of a Page and of a CameraViewType.
    required property string page
    required property string cameraType
    property bool hasTab: false
    property bool hasCanvas: false
    property bool showNavigationArrows: false
    property bool restoreCameraPositionWhenHidden: true

    anchors.fill: parent
    visible: false

    Script {
        type: "PageView"
        property string page: root.page
        property string cameraType: root.cameraType
        property bool useBackground: false
        property bool enablePan: true
        property bool useFeatureBottomNav: !root.hasTab
        property bool hasCanvas: root.hasCanvas
        property bool showNavigationArrows: root.showNavigationArrows
        property bool restoreCameraPositionWhenHidden: root.restoreCameraPositionWhenHidden
    }
}
