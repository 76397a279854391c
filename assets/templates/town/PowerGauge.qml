import QtQuick
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// The battery of the HUD.
Item {
    id: root

    // From 0 to 1.
    property real charge: 0
    property color tone: Theme.honey

    objectName: "PowerView"
    width: 132
    height: 48

    component Tone: ColorAnimation { target: root; property: "tone"; duration: Theme.openTime }

    Script {
        id: view

        type: "PowerView"
        property Item batteryAnimator: battery
        property Item batteryFlashAnimator: flash
        property Item powerAmountText: current
        property Item powerDeltaText: delta
        property Item reloadTimeText: time
        property Item tooltip: battery
    }

    TapArea {
        id: battery

        objectName: "Power"
        anchors.fill: parent
        onClicked: view.call("OnPowerClicked")

        Script {
            type: "TooltipElement"
            property bool autoToggle: false
            property string description: Texts.get("power_tooltip")
        }

        Tone { objectName: "full"; to: Theme.honey }
        Tone { objectName: "reduced"; to: Theme.honey }
        Tone { objectName: "low"; to: Theme.cliff }
        Tone { objectName: "empty"; to: Theme.coral }
        NumberAnimation { objectName: "zoom"; target: root; property: "scale"; from: 1.3; to: 1; duration: 600; easing.type: Easing.OutBounce }

        Plate { x: root.width - 10; y: 18; width: 9; height: 14; radius: 3; minorRadius: 3; color: Theme.ink }

        Plate {
            id: cell

            x: 16
            y: 9
            width: root.width - 23
            height: 32
            radius: 11
            minorRadius: 11
            color: Theme.night
            outline: 2

            Plate {
                x: 4
                y: 4
                width: Math.round((cell.width - 8) * Math.min(1, root.charge))
                height: cell.height - 8
                visible: width > 0
                radius: 7
                minorRadius: 7
                color: root.tone
                shine: 0.4
            }
        }

        Outlined { id: current; objectName: "Current"; x: 30; y: cell.y; width: root.width - 42; height: cell.height; size: 19 }
        Icon { x: -4; y: 2; size: 44; source: "icons/bolt" }

        Row {
            x: cell.x + (cell.width - width) / 2 + 5
            y: cell.y + cell.height - 3
            spacing: 3

            // "+4", then a clock and the time until those come: the two numbers must not read as one.
            Outlined { id: delta; objectName: "Delta"; size: Theme.caption; color: Theme.honey }
            Icon { anchors.verticalCenter: parent.verticalCenter; size: 13; source: "icons/clock"; visible: time.visible }
            Outlined { id: time; objectName: "ReloadTime"; size: Theme.caption }
        }
    }

    Icon {
        id: flash

        x: -22
        y: -16
        size: 80
        opacity: 0
        source: "effects/glow"

        NumberAnimation { objectName: "PowerIncreased"; target: flash; property: "opacity"; from: 1; to: 0; duration: 600 }
    }
}
