import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The shop's tab: hidden until the shop's level is known, and locked below it.
Item {
    id: root

    property bool current: false

    objectName: "ShopButton"
    Layout.preferredWidth: 124
    Layout.fillHeight: true

    Script { type: "ShopButtonView"; property Item lockLevel: lock; property Item button: root }
    Script { type: "ButtonView"; property Item enabledButton: open; property Item disabledButton: locked }

    NavigationTab {
        id: open

        objectName: "Open"
        anchors.fill: parent
        current: root.current
        iconSource: "icons/shop"
        text: Texts.get("page_shop")
        onClicked: view.call("SwitchPage")

        Script { id: view; type: "PageSwitchView"; property string page: "SHOP" }
    }

    NavigationTab {
        id: locked

        objectName: "Locked"
        anchors.fill: parent
        enabled: false
        iconSource: "icons/shop"
        text: Texts.get("page_shop")
    }

    Pill {
        id: lock

        objectName: "LockLevel"
        x: root.width / 2 + 4
        y: 2
        implicitHeight: 24
        tone: Theme.night
        iconSource: "icons/lock"

        Script { type: "LevelRenderer"; property Item levelText: lock.label }
    }
}
