import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Asks for a rating in the store.
Modal {
    id: root

    unasked: true

    tone: Theme.honey
    title: Texts.get("rate_us.title")
    onDismissed: view.call("Close")

    Script { id: view; type: "RateUsModalView" }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 6

        Repeater { model: 5; Icon { size: 44; source: "icons/star" } }
    }
    Paragraph { objectName: "Body"; text: Texts.get("rate_us.body") }

    footer: RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12

        Button { objectName: "NotReally"; Layout.minimumWidth: 170; tone: Theme.sky; text: Texts.get("rate_us.decline"); onClicked: view.call("Cancel") }
        Button { objectName: "Rate"; Layout.minimumWidth: 170; tone: Theme.leaf; text: Texts.get("rate_us.rate"); onClicked: view.call("DoRate") }
    }
}
