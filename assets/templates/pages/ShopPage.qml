import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../progression"

GamePage {
    objectName: "ShopPage"
    page: "SHOP"
    hasTab: true
    title: Texts.get("page_shop")
    tone: Theme.berry

    Script { id: tickets; type: "GetMoreTicketsButtonView" }

    FeatureBanner {
        building: "buildings/shop_3"
        text: Texts.get("shop.tickets_body")

        Button {
            objectName: "MoreTickets"
            Layout.fillWidth: true
            tone: Theme.berry
            iconSource: "icons/ticket"
            text: Texts.get("shop.tickets_title")
            onClicked: tickets.call("Open")
        }
    }

    Spacer { Layout.fillHeight: true }
}
