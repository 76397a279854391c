import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Item {
    id: root

    // The name of the page on screen.
    property string page: "HALVORA"
    readonly property alias leftArrow: leftArrow
    readonly property alias rightArrow: rightArrow

    signal swiped(int direction)

    objectName: "BottomNavigation"
    height: Theme.navigationHeight

    Script {
        id: view

        type: "BottomNavigationView"
        property Item worldBottomNav: worldBar
        property Item featureBottomNav: featureBar
        property var arrowButtons: [leftArrow, rightArrow]
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.dusk }
            GradientStop { position: 1; color: Theme.night }
        }

        MouseArea { anchors.fill: parent }
        Rectangle { width: parent.width; height: 2.5; color: Theme.ink }
        Rectangle { y: 2.5; width: parent.width; height: 2; color: Theme.lilac }
    }

    RowLayout {
        id: worldBar

        objectName: "WorldBottomNav"
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height
        spacing: 6

        TownTab { current: root.page === "HALVORA" }
        QuestsTab {}
        ShopTab { current: root.page === "SHOP" }
        WorldTab { current: root.page === "GLOBAL_WORLD_MAP" }
    }

    Item {
        id: featureBar

        objectName: "FeatureBottomNav"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.column - 2 * Theme.margin
        height: root.height
        visible: false

        Button {
            objectName: "BackButton"
            y: 13
            width: 170
            height: 54
            tone: Theme.sky
            iconSource: "icons/back"
            text: Texts.get("kit_back")
            onClicked: view.call("Return")
        }

        QuestsTab { anchors.right: town.left; width: 100; height: root.height }
        TownTab { id: town; anchors.right: parent.right; width: 100; height: root.height }
    }

    RoundButton {
        id: leftArrow

        objectName: "SwipeLeft"
        x: (root.width - Theme.column) / 2 + 10
        y: -66
        opacity: enabled ? 1 : 0
        tone: Theme.sky
        iconSource: "icons/chevron_left"
        onClicked: root.swiped(-1)
    }

    RoundButton {
        id: rightArrow

        objectName: "SwipeRight"
        x: root.width - leftArrow.x - width
        y: leftArrow.y
        opacity: enabled ? 1 : 0
        tone: Theme.sky
        iconSource: "icons/chevron_right"
        onClicked: root.swiped(1)
    }
}
