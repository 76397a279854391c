import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Where the shop's tickets come from: two quests outside the game, which know the player by their account id.
Modal {
    objectName: "GetMoreTicketsModal"
    title: Texts.get("shop.tickets_title")
    tone: Theme.berry
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "GetMoreTicketsModalView"
        property Item accountId: id
        property string openAccountIdQuestUrl: "https://pendrel.example/quests/account-id"
        property string openSpendGriselQuestUrl: "https://pendrel.example/quests/spend-grisel"
    }

    Icon { Layout.alignment: Qt.AlignHCenter; size: 72; source: "icons/ticket" }
    Paragraph { text: Texts.get("shop.tickets_body"); horizontalAlignment: Text.AlignHCenter }

    Well {
        padding: 10

        Caption { text: Texts.get("shop.account_id"); color: Theme.mute }
        Body { id: id; objectName: "AccountId"; Layout.fillWidth: true; markup: false }
    }

    Button {
        objectName: "AccountIdQuest"
        Layout.fillWidth: true
        tone: Theme.sky
        iconSource: "icons/external"
        text: Texts.get("shop.account_id_quest")
        onClicked: view.call("OpenAccountIdQuest")
    }
    Button {
        objectName: "SpendGriselQuest"
        Layout.fillWidth: true
        tone: Theme.sky
        iconSource: "icons/external"
        text: Texts.get("shop.spend_grisel_quest")
        onClicked: view.call("OpenSpendGriselQuest")
    }
}
