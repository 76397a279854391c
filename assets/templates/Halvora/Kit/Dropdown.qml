import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Halvora.Graphics

// Picks one text of `model`.
T.ComboBox {
    id: root

    Layout.fillWidth: true
    implicitWidth: 190
    implicitHeight: 50
    leftPadding: 16
    rightPadding: 42
    bottomPadding: 3
    focusPolicy: Qt.NoFocus

    background: Card { color: root.down ? Theme.oat : Theme.white }
    contentItem: Body { text: root.displayText }
    indicator: Icon { x: root.width - 36; y: (root.height - height) / 2 - 1; size: 24; source: "icons/chevron_down_dark" }

    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: ListView.view.width
        height: Theme.touch
        leftPadding: 10
        rightPadding: 10
        background: Plate { visible: option.down || option.index === root.currentIndex; radius: 12; color: Theme.pale(Theme.teal) }
        contentItem: Body { text: option.modelData }
    }

    popup: T.Popup {
        parent: root
        y: root.height + 4
        width: root.width
        height: Math.min(root.count, 6.5) * Theme.touch + 15
        padding: 6
        // A popup lies outside the scene, which is scaled to the window.
        transformOrigin: T.Popup.TopLeft
        onAboutToShow: scale = root.mapToItem(null, 0, 0, 1, 1).width
        bottomPadding: 9
        background: Card { outlineColor: Theme.teal }
        contentItem: ListView { clip: true; model: root.delegateModel; currentIndex: root.highlightedIndex }
    }
}
