import QtQuick

// Shows how far a view has scrolled, when it can.
Item {
    id: root

    required property Flickable view

    width: 5
    visible: view.contentHeight > view.height + 1

    Rectangle {
        y: Math.max(0, Math.min(1, root.view.contentY / Math.max(1, root.view.contentHeight - root.view.height))) * (root.height - height)
        width: root.width
        height: Math.max(28, root.height * root.view.visibleArea.heightRatio)
        radius: width / 2
        color: root.view.moving ? Theme.mute : Theme.edge
    }
}
