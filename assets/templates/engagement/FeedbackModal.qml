import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Offers to write to the team instead of rating.
Modal {
    id: root

    tone: Theme.sky
    title: Texts.get("feedback.title")
    onDismissed: view.call("Close")

    Script { id: view; type: "FeedbackModalView" }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 110; source: "zibs/coral_sad" }
    Paragraph { objectName: "Body"; text: Texts.get("feedback.body") }

    footer: Button { objectName: "Send"; Layout.minimumWidth: 220; tone: Theme.leaf; text: Texts.get("feedback.send"); onClicked: view.call("ProvideFeedback") }
}
