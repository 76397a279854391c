import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

MapPage {
    id: root

    objectName: "WorldMapPage"
    page: "GLOBAL_WORLD_MAP"
    cameraType: "GlobalWorldMap"
    hasTab: true

    Script {
        id: initializer

        type: "GlobalWorldMapInitializer"
        property Item claimOverlay: overlay
        property string mapTemplate: "world/worldmap/GlobalWorldMap"
        property string mapParent: "GlobalWorldMapArea"
    }

    Script { type: "GlobalWorldMapUIView"; property Item regionsDropdown: regions }

    // A click on the box around the list is no click on the map under it.
    MouseArea { anchors.fill: regionBox }

    Card {
        id: regionBox

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.hudHeight + 14 }
        width: 320
        padding: 8
        spacing: 4

        Caption { text: Texts.get("world_map.region"); color: Theme.mute; Layout.leftMargin: 8 }
        Dropdown { id: regions; objectName: "Regions" }
    }

    // Until the player has seen their spot celebrated, the map stands still under this.
    Item {
        id: overlay

        objectName: "ClaimOverlay"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.dim }
        MouseArea { anchors.fill: parent }

        Panel {
            anchors.centerIn: parent
            width: Theme.modalWidth - 60
            spacing: 12

            // The player's own base in a meadow, with the pin bobbing over it.
            Item {
                Layout.fillWidth: true
                implicitHeight: 170

                Sprite { anchors.fill: parent; source: "brand/modal_scene"; mode: Sprite.Crop; radius: 20 }
                Sprite { x: parent.width / 2 - 64; y: parent.height - 30 - 92; width: 128; height: 128; source: "map/meadow" }
                Sprite { x: parent.width / 2 - 64; y: parent.height - 30 - 92; width: 128; height: 128; source: "map/base_own" }
                Icon {
                    id: pin

                    x: parent.width / 2 - size / 2
                    size: 64
                    source: "icons/pin"

                    SequentialAnimation on y {
                        running: overlay.visible
                        loops: Animation.Infinite

                        NumberAnimation { from: 4; to: 0; duration: 700; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 0; to: 4; duration: 700; easing.type: Easing.InOutSine }
                    }
                }
            }
            Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("world_map.claim.overlay_title") }
            Paragraph { text: Texts.get("world_map.claim.overlay_body"); horizontalAlignment: Text.AlignHCenter }
            Button {
                objectName: "ClaimSpot"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 260
                tone: Theme.leaf
                iconSource: "icons/flag"
                text: Texts.get("world_map.claim.button")
                onClicked: initializer.call("ClaimWorldMapSpot")
            }
        }
    }
}
