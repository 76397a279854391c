import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../app"

// Reads two test tokens' balances when it starts; the log has them.
TitleScreen {
    Script { type: "TestOnChainResourceLoading" }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 440

        Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("test_balance_heading") }
        Paragraph { size: Theme.small; text: Texts.get("test_balance_body") }
    }
}
