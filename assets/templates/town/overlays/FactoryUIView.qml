import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../engagement"

Item {
    anchors.fill: parent

    component Face: RoundButton {
        anchors { right: holder.right; verticalCenter: holder.verticalCenter; rightMargin: -2 }
        size: 47
        visible: false
        iconSource: "icons/play"
    }

    Script {
        id: view

        type: "FactoryUIView"
        property Item levelText: marks.level
        property Item upgradeIndicator: marks.upgradeArrows
        property Item boosterIndication: marks.boost
        property Item factoryProgress: run
        property Item outputImage: run.image
        property color regularProgressBarColor: Theme.teal
        property color boostedProgressBarColor: Theme.berry
        property Item activePlayButton: play
        property Item disabledPlayButton: lacking
        property Item noPowerPlayButton: noPower
        property Item inputResourceHolder: holder
        property Item inputResourceParent: inputs
    }

    RunBar { id: run }

    Plate {
        id: holder

        objectName: "InputResourceHolder"
        x: (parent.width - width) / 2
        y: -height - 6
        width: Math.min(inputs.width, 66) + 57
        height: Math.max(45, inputs.height + 10)
        radius: 18
        minorRadius: 18
        color: Theme.cream
        outline: 2
        tail: 9
        shadow: 3

        Column { id: inputs; objectName: "Resources"; x: 7; anchors.verticalCenter: parent.verticalCenter }
    }

    ProducerMarks { id: marks }

    Face { id: play; objectName: "MainButtonBasePlay"; sound: "start"; onClicked: view.call("StartFactory") }
    TutorialPointer { parent: play; x: play.width / 2; y: 6; yieldsToClaims: true; states: ["START_FACTORY", "WAITING_FOR_FACTORY_UPGRADABLE"] }
    // A tap on the factory opens its modal. The hand comes from below, so that it is not taken for a pointer at the
    // start button above the building.
    TutorialPointer { x: parent.width / 2; y: parent.height * 0.6; direction: "up"; states: ["OPEN_FACTORY_MODAL"] }

    Face {
        id: lacking

        objectName: "MainButtonBaseLacking"
        muted: true
        sound: "error"

        Script { type: "TriggerTextHintView"; property string message: Texts.get("area_view_not_enough_resources") }
    }

    Face {
        id: noPower

        objectName: "MainButtonBaseNoPower"
        tone: Theme.coral
        iconSource: "icons/bolt"
        sound: "error"
        onClicked: view.call("StartFactory")
    }
}
