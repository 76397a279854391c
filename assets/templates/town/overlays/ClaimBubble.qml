import QtQuick
import Halvora.Engine
import Halvora.Kit

// What waits in a storage; it bobs until it is tapped.
Item {
    id: root

    readonly property alias button: button

    width: 68
    height: 76

    Script {
        type: "ResourceRenderer"
        property Item image: image
        property Item amountText: amount
        property Item animator: bubble
    }

    Script {
        id: view

        type: "ClaimableStorageResourceView"
        property Item visualParent: button
        property Item xpRenderer: experience
        property string claimableSound: "claimable"
    }

    TapArea {
        id: button

        objectName: "ResourceWorldIconClaim"
        anchors.fill: parent
        visible: false
        sound: "claim"
        onClicked: view.call("ClaimClicked")

        Item {
            id: bubble

            width: root.width
            height: root.height

            SequentialAnimation on y {
                running: button.visible
                loops: Animation.Infinite

                NumberAnimation { from: 0; to: -4; duration: 700; easing.type: Easing.InOutSine }
                NumberAnimation { from: -4; to: 0; duration: 700; easing.type: Easing.InOutSine }
            }

            NumberAnimation { objectName: "Flash"; target: ring; property: "scale"; from: 1.14; to: 1; duration: Theme.openTime }

            Icon { anchors.centerIn: ring; size: 104; source: "effects/glow" }

            Plate {
                id: ring

                x: 5
                width: 58
                height: 58
                round: true
                color: Theme.honey
                outline: 2

                Plate { anchors.centerIn: parent; width: 46; height: 46; round: true; color: Theme.cream }
                Icon { id: image; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; size: 38 }
            }

            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                width: count.width + 18
                height: 23
                round: true
                color: Theme.good
                outline: 2
                tail: 7

                Row {
                    id: count

                    anchors.centerIn: parent

                    Small { color: Theme.white; text: "+" }
                    Small { id: amount; objectName: "Amount"; color: Theme.white }
                }
            }

            Row {
                id: experience

                x: 4 - width
                y: 16
                spacing: -1

                Script { type: "XpRenderer"; property Item experienceText: points }

                Outlined { id: points; anchors.verticalCenter: parent.verticalCenter; size: 14 }
                Icon { size: 21; source: "icons/xp" }
            }
        }
    }
}
