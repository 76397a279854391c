import QtQuick
import Halvora.Engine
import Halvora.Kit

TitleScreen {
    id: root

    Script { type: "LoadingSceneCanvasView"; property Item loadingBar: bar; property Item versionTextField: version }

    Bar {
        id: bar

        objectName: "LoadingBar"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
        width: 400
        height: 30
        dark: true
        tone: Theme.honey

        Sprite {
            property real hop: 0

            x: bar.fill.width - width / 2 - 10
            y: -height - hop
            source: "zibs/carry"

            SequentialAnimation on hop {
                running: root.visible
                loops: Animation.Infinite

                NumberAnimation { to: 10; duration: 225; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 225; easing.type: Easing.InQuad }
            }
        }
    }

    Outlined {
        anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 12 }
        size: Theme.heading
        text: Texts.get("loading_town")
    }

    Outlined {
        objectName: "Tip"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: bar.top; bottomMargin: 76 }
        width: Theme.modalWidth - 40
        size: 20
        wrap: true

        Script { type: "RandomTextDisplay" }
    }

    Outlined {
        id: version

        objectName: "Version"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        size: Theme.small
    }
}
