import QtQuick
import Halvora.Engine
import Halvora.Kit

// A feature page of the main scene.
PageFrame {
    id: root

    // The name of a Page.
    required property string page
    // A page that has a tab of its own keeps the bar of tabs; the others get the back button.
    property bool hasTab: false
    // Keeps its components running while another page is shown.
    property bool hasCanvas: false

    visible: false

    Script {
        type: "PageView"
        property string page: root.page
        property bool useFeatureBottomNav: !root.hasTab
        property bool hasCanvas: root.hasCanvas
    }
}
