import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Over the masterpiece under construction: its name, how far it is, and the way to give to it.
Item {
    id: root

    objectName: "MasterpieceUI"

    Script {
        id: view

        type: "WorldMapMasterpieceUIView"
        property Item progressBar: progress
        property Item completedState: done
        property Item masterpieceName: name
        property var spawnerSettings: ({
            maxNumberOfElements: 12, maxNumberWithSound: 4, spreadRadius: 60, spreadTime: 0.3, flyTime: 0.6,
            minSpawnDelay: 0, maxSpawnDelay: 0.3, destroySound: "collect"
        })
    }

    Pill {
        id: name

        objectName: "Name"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 38 }
        height: 30
        tone: Theme.night
    }

    LabelBar {
        id: progress

        objectName: "Progress"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
        width: 170
        dark: true
        tone: Theme.honey
    }

    Pill {
        id: done

        objectName: "Completed"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 8 }
        visible: false
        height: 26
        tone: Theme.leaf
        iconSource: "icons/check"
        text: Texts.get("masterpiece.completed")
    }

    Button {
        objectName: "Contribute"
        visible: !done.visible
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 6 }
        implicitWidth: 150
        implicitHeight: 48
        tone: Theme.leaf
        iconSource: "icons/plus"
        text: Texts.get("masterpiece.contribute")
        onClicked: view.call("ContributeToMasterpiece")
    }
}
