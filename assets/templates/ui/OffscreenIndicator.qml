import QtQuick
import Halvora.Engine
import Halvora.Kit

Item {
    anchors.fill: parent

    Script { id: view; type: "OffScreenIndicatorView"; property Item indicator: indicator }

    TapArea {
        id: indicator

        objectName: "Indicator"
        visible: false
        width: 48
        height: 48
        onClicked: view.call("OnClick")

        Plate {
            width: 44
            height: 44
            y: 2
            round: true
            color: Theme.honey
            outline: 2.5

            Icon { anchors.centerIn: parent; size: 30; source: "icons/arrow_right" }

            SequentialAnimation on x {
                running: indicator.visible
                loops: Animation.Infinite

                NumberAnimation { from: -2; to: 6; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: -2; duration: 450; easing.type: Easing.InOutSine }
            }
        }
    }
}
