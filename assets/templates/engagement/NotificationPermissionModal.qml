import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Asks whether the town may call the player back.
Modal {
    id: root

    unasked: true

    tone: Theme.sky
    title: Texts.get("notifications.permission_title")
    onDismissed: view.call("Close")

    Script { id: view; type: "NotificationPermissionView" }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 110; source: "zibs/coral_cheer" }
    Paragraph { objectName: "Body"; text: Texts.get("notifications.permission_body") }

    footer: Button { objectName: "Allow"; Layout.minimumWidth: 220; tone: Theme.leaf; text: Texts.get("notifications.permission_allow"); onClicked: view.call("RequestPermission") }
}
