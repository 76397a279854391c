import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import Halvora.World

// One slot of the vault: its resource, how full it is, and whether it is locked, ready to open or open.
Item {
    id: tile

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitHeight: 158

    Script {
        id: view

        type: "VaultItemView"
        property Item unlockLevelText: lock.label
        property Item resourceView: stored
        property Item capacityText: capacity
        property Item locked: lock
        property Item unlockable: unlock
        property Item unlocked: open
        property Item renderer: tile
    }

    Script {
        type: "VaultItemRenderer"
        property Item gauge: gauge
        property Item fill: fill
        property Item resourceRenderer: stored
        property Item particles: bubbles
        property Item edge: edge
        property Item background: background
        property real lockedbackgroundOpacity: 0.5
    }

    Plate {
        id: background

        objectName: "Background"
        property string source
        property color tint: Theme.white

        anchors.fill: parent
        radius: 28
        minorRadius: 13
        color: Qt.rgba(tint.r, tint.g, tint.b, 1)
        opacity: tint.a
        outline: 2
        outlineColor: Theme.edge
        shadow: 3
    }

    ColumnLayout {
        x: 12
        y: 10
        width: tile.width - 24
        spacing: 8

        RowLayout {
            ResourceCost { id: stored; objectName: "Stored"; size: 34; followsAccount: false; opacityOnEmpty: 0.5 }
            Item { Layout.fillWidth: true }
            Caption { text: "/"; color: Theme.mute }
            Caption { id: capacity; objectName: "Capacity"; color: Theme.mute }
        }

        // Filled as far as the slot is; its pattern, colour and sparkle are the resource's.
        Item {
            id: gauge

            property real from: 0
            property real to: 1
            property real value: 0

            objectName: "Gauge"
            Layout.fillWidth: true
            implicitHeight: 26

            Plate { anchors.fill: parent; round: true; color: Theme.oat; outline: 2; outlineColor: Theme.edge }

            Item {
                id: level

                x: 2
                y: 2
                width: (gauge.width - 4) * Math.max(0, Math.min(1, gauge.value))
                height: gauge.height - 4
                clip: true

                Item {
                    id: fill

                    property string source
                    property color tint: Theme.lilac

                    objectName: "Fill"
                    width: gauge.width - 4
                    height: parent.height

                    Plate { anchors.fill: parent; round: true; color: fill.tint; shine: 0.35 }
                    Sprite { x: 8; width: parent.width - 16; height: parent.height; source: fill.source; mode: Sprite.Tile; opacity: 0.3 }
                }

                Rectangle { id: edge; x: level.width - 4; width: 3; height: level.height; radius: 1.5; color: Theme.white; opacity: 0.8 }

                Particles {
                    id: bubbles
                    objectName: "Bubbles"

                    width: level.width
                    height: level.height
                    sprites: ["effects/bubble"]
                    size: 9
                    rate: 4
                    lifetime: 1.2
                    direction: 90
                    spread: 40
                    speed: 12
                    endScale: 0.4
                }
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 52

            Pill {
                id: lock

                objectName: "Locked"
                anchors.centerIn: parent
                implicitHeight: 34
                tone: Theme.night
                iconSource: "icons/lock"
            }

            Button {
                id: unlock

                objectName: "Unlock"
                anchors.fill: parent
                tone: Theme.leaf
                iconSource: "icons/unlock"
                text: Texts.get("vault.unlock")
                sound: "unlock"
                onClicked: view.call("UnlockVault")
            }

            Pill {
                id: open

                objectName: "Unlocked"
                anchors.centerIn: parent
                implicitHeight: 30
                tone: Theme.leaf
                pale: true
                iconSource: "icons/check"
                text: Texts.get("vault.filling")
            }
        }
    }
}
