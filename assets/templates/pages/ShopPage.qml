import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../auth"
import "../progression"

GamePage {
    objectName: "ShopPage"
    page: "SHOP"
    hasTab: true
    title: Texts.get("page_shop")
    tone: Theme.berry

    FeatureBanner { building: "buildings/shop_3"; text: Texts.get("shop.tickets_body") }

    // The id that the quests outside the game ask for, ready to copy.
    Section { text: Texts.get("shop.account_id") }
    PlayerId { caption: "" }

    // The shop in its meadow, with a zib bringing a ticket home.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 160
        Layout.maximumHeight: 260

        Sprite { anchors.fill: parent; source: "brand/modal_scene"; mode: Sprite.Crop; radius: 20 }
        Sprite {
            x: parent.width / 2 - 72 * 1.4
            y: parent.height - 36 - 112 * 1.4
            width: 144 * 1.4
            height: 152 * 1.4
            source: "buildings/shop_3"
        }
        Sprite { x: parent.width / 2 + 96 - 36; y: parent.height - 24 - 58; width: 72; height: 68; source: "zibs/honey_carry" }
        Icon { x: parent.width / 2 + 96 - size / 2; y: parent.height - 24 - 40 - size / 2; size: 30; source: "icons/ticket" }
    }
}
