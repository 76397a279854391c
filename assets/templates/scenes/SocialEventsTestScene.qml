import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../app"

// Sends one standard event to the social-events service.
TitleScreen {
    Script { id: test; type: "TestFacebookEvents" }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 440
        spacing: 12

        Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("test_social_heading") }
        Button { objectName: "SendEvent"; Layout.fillWidth: true; implicitHeight: 62; text: Texts.get("test_social_send"); onClicked: test.call("SendEvent") }
    }
}
