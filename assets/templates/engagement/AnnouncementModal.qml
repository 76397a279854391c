import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// News from the town's hall: a picture, a title and a few lines, and for an event the way to it.
Modal {
    id: root

    unasked: true

    property string banner: "banners/news_update"

    objectName: "AnnouncementModal"
    tone: Theme.sky
    title: Texts.get("announcement.title")
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "AnnouncementModalView"
        property Item title: heading
        property Item body: body
        property Item goToEventButton: goTo
    }

    Sprite { Layout.fillWidth: true; Layout.preferredHeight: width * 180 / 440; source: root.banner; radius: 16; mode: Sprite.Crop }
    Heading { id: heading; objectName: "Title"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrap: true }
    Paragraph { id: body; objectName: "Body" }

    footer: RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Button { objectName: "OkButton"; Layout.minimumWidth: 160; tone: Theme.leaf; text: Texts.get("announcement.ok"); onClicked: view.call("Close") }
        Button { id: goTo; objectName: "GoToEvent"; Layout.minimumWidth: 160; tone: Theme.sky; text: Texts.get("announcement.go_to_event"); onClicked: view.call("OnGoToEventButtonClicked") }
    }
}
