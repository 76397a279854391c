import QtQuick
import QtQuick.Layouts
import Halvora.Kit

// The frame of the modals that interrupt the game: an emblem, a message and one way on.
Modal {
    id: root

    property alias iconSource: emblem.iconSource
    property alias text: message.text
    property alias buttonText: button.text
    readonly property alias message: message

    signal confirmed

    closable: false
    spacing: 16

    IconTile {
        id: emblem

        size: 104
        color: Theme.mix(root.tone, Theme.cream, 0.75)
        Layout.alignment: Qt.AlignHCenter
    }

    Paragraph { id: message; objectName: "Body"; Layout.bottomMargin: Theme.gap }

    footer: Button { id: button; objectName: "Confirm"; Layout.preferredWidth: 240; onClicked: root.confirmed() }
}
