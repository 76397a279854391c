import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Graphics

// The frame of a modal: dims the scene, eases in and out, and grows with its content until that has to scroll.
Item {
    id: root

    property alias title: titleLabel.text
    property color tone: Theme.teal
    property bool closable: true
    property real panelWidth: Theme.modalWidth
    property alias spacing: column.spacing
    // Stays in view under content that scrolls.
    property alias footer: footer.data
    readonly property alias titleLabel: titleLabel
    readonly property alias header: header
    readonly property alias closeButton: closeButton
    readonly property alias panel: panel
    default property alias content: column.data

    // The engine sets this when the modal is destroyed, and keeps the item for leaveTime.
    property bool leaving: false
    readonly property int leaveTime: Theme.closeTime
    // A modal that comes by itself, not at the player's tap, can appear under a tap meant for the town.
    property bool unasked: false
    // How long after it appears the dimmed outside begins to take taps: the entrance, or for a modal that came by
    // itself long enough for the player to have seen it.
    readonly property int settleTime: unasked ? 800 : Theme.openTime

    // The close button, or a tap beside the panel.
    signal dismissed

    anchors.fill: parent
    onVisibleChanged: if (visible) { entrance.restart(); settling.restart() }

    Script { type: "ModalView" }

    Rectangle {
        id: dim

        anchors.fill: parent
        color: Theme.dim

        MouseArea {
            // A tap that began before the player could have seen the modal was meant for what lay under it: it must
            // not close the modal unseen.
            property bool seen: false

            anchors.fill: parent
            enabled: !root.leaving
            onPressed: seen = !settling.running
            onClicked: if (root.closable && seen) closeButton.clicked()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Timer { id: settling; interval: root.settleTime; running: true }

    Plate {
        id: panel

        readonly property real footerRoom: footer.implicitHeight > 0 ? footer.implicitHeight + Theme.gap : 0
        readonly property real frame: header.height + 2 * Theme.margin + footerRoom

        anchors.centerIn: parent
        width: root.panelWidth
        height: Math.min(frame + column.implicitHeight, root.height - 70)
        radius: 34
        minorRadius: 16
        color: Theme.cream
        outline: 2.5
        lip: 6
        lipColor: Theme.edge

        MouseArea { anchors.fill: parent; enabled: !root.leaving }

        Flickable {
            id: scroller

            y: header.height
            width: panel.width
            height: panel.height - header.height - panel.footerRoom - 14
            contentHeight: column.implicitHeight + 26
            interactive: contentHeight > height + 1
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column

                x: Theme.margin
                y: 16
                width: panel.width - 2 * Theme.margin
                spacing: Theme.gap
            }
        }

        ScrollHint { view: scroller; x: panel.width - 12; y: scroller.y + 10; height: scroller.height - 20 }

        Awning {
            id: header

            x: 2
            y: 2
            width: panel.width - 4
            height: 74
            radius: 32
            minorRadius: 14
            color: root.tone

            Title { id: titleLabel; x: 36; y: 4; width: parent.width - 72; height: 54 }
        }

        RowLayout {
            id: footer

            x: Theme.margin
            y: panel.height - height - 24
            width: panel.width - 2 * Theme.margin
            spacing: 12
        }

        CloseButton { id: closeButton; visible: root.closable; x: panel.width - 36; y: -11; onClicked: root.dismissed() }
    }

    ParallelAnimation {
        id: entrance

        running: true

        NumberAnimation { target: panel; property: "scale"; from: 0.9; to: 1; duration: Theme.openTime; easing.type: Easing.OutBack }
        NumberAnimation { targets: [panel, dim]; property: "opacity"; from: 0.3; to: 1; duration: Theme.closeTime }
    }

    ParallelAnimation {
        running: root.leaving
        onStarted: entrance.stop()

        NumberAnimation { target: panel; property: "scale"; to: 0.9; duration: Theme.closeTime; easing.type: Easing.InQuad }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.closeTime; easing.type: Easing.InQuad }
    }
}
