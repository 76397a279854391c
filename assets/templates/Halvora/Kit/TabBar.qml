import QtQuick
import QtQuick.Layouts
import Halvora.Graphics

// Holds Tabs, of which one is checked.
Plate {
    id: root

    default property alias tabs: row.data
    // The largest size at which every tab's text fits its tab: tabs of one bar read alike.
    readonly property real textSize: {
        let size = Theme.body
        for (let index = 0; index < row.children.length; ++index) {
            const tab = row.children[index]
            if (tab.visible && tab.naturalWidth > 0 && tab.width > 16) {
                size = Math.min(size, Theme.body * (tab.width - 16) / tab.naturalWidth)
            }
        }
        return Math.max(size, Theme.body * 2 / 3)
    }

    onTextSizeChanged: row.share()

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth + 6
    implicitHeight: 48
    color: Theme.edge

    RowLayout {
        id: row

        function share() {
            for (let index = 0; index < children.length; ++index) {
                const tab = children[index]
                if (tab.textSize !== undefined) {
                    tab.textSize = root.textSize
                }
            }
        }

        x: 3
        y: 3
        width: root.width - 6
        height: root.height - 6
        spacing: 2

        Component.onCompleted: share()
    }
}
