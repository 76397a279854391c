import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../backend"
import "../pages"
import "../ui/hud"
import "../ui/navigation"

// Back to front: the maps, the pages, the clouds, the HUD and the navigation. Modals lie above every scene.
Item {
    id: root

    readonly property var worldPages: ["HALVORA", "MASTERPIECE_MAP", "GLOBAL_WORLD_MAP", "FRIENDS_HALVORA"]

    anchors.fill: parent

    Script { type: "GameInitializer" }
    Script { type: "ScreenSizeObserver" }
    Script { type: "TimeProviderUpdater" }

    World {}

    Item {
        objectName: "GameView"
        anchors.fill: parent

        Script {
            id: game

            type: "GameView"
            property Item canvasBackground: background
            property Item worldTransitionView: clouds
            property Item bottomNav: navigation
            property Item swipeLandplotLeftButton: navigation.leftArrow
            property Item swipeLandplotRightButton: navigation.rightArrow
            property Item offscreenIndicatorParent: indicators
            // From any map to any other.
            property var requiredTransitionPages: [].concat(...root.worldPages.map(
                previous => root.worldPages.map(current => ({ current, previous }))))
            // The feature pages are made the first time that they are shown.
            property var pageSources: [
                { name: "RESEARCH", source: "pages/ResearchPage" },
                { name: "WORKSHOP", source: "pages/WorkshopPage" },
                { name: "PROFICIENCY", source: "pages/ProficiencyPage" },
                { name: "SHOP", source: "pages/ShopPage" },
                { name: "EXCHANGE", source: "pages/ExchangePage" },
                { name: "BANK", source: "pages/BankPage" },
                { name: "VAULT", source: "pages/VaultPage" },
                { name: "TRANSFER", source: "pages/TransferPage" }
            ]
            property Item pageParent: pages
        }

        Rectangle { id: background; objectName: "CanvasBackground"; anchors.fill: parent; visible: false; color: Theme.cream }

        TownPage {}

        Item {
            id: indicators

            objectName: "OffscreenIndicators"
            // Close to the sides, so that an arrow covers as little as it can of the buildings at the edge.
            anchors { fill: parent; margins: 24; topMargin: Theme.hudHeight + 34; bottomMargin: Theme.navigationHeight + 104 }
            visible: navigation.page === "HALVORA"
        }

        FriendsTownPage {}
        MasterpieceMapPage {}
        WorldMapPage {}

        Item {
            id: pages

            objectName: "Pages"
            anchors.fill: parent

            // The quests follow the player's rank and their return to the game from the start, whatever the page.
            QuestsPage { hasCanvas: true }
        }

        Clouds { id: clouds }

        // Lets the HUD stand out from a map.
        Rectangle {
            width: parent.width
            height: Theme.hudHeight + 10
            visible: root.worldPages.includes(navigation.page)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.45) }
                GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0) }
            }
        }

        PageInfoButton { x: hud.x + hud.width - width - 14; y: Theme.hudHeight + 4 }
        Hud { id: hud; anchors.horizontalCenter: parent.horizontalCenter }

        BottomNavigation {
            id: navigation

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            onSwiped: direction => game.call("SwipeHalvoraLandPlot", direction)
        }
    }

    Script {
        type: "UIElementSpawner"
        property var defaultSettings: ({
            maxNumberOfElements: 14, maxNumberWithSound: 5, spreadRadius: 80, spreadTime: 0.3, flyTime: 0.55,
            minSpawnDelay: 0, maxSpawnDelay: 0.4, destroySound: "collect"
        })
    }

    Repeater {
        model: ["Top", "Bottom", "Left", "Right"]

        Rectangle {
            id: blocker

            required property string modelData

            objectName: "SafeArea" + modelData
            color: Theme.ink

            Script { type: "SafeAreaVisualBlocker"; property string blockDirection: blocker.modelData }
        }
    }

    OfflineIndicator {}
}
