import QtQuick
import Halvora.Engine
import Halvora.Kit
import "../../services"
import "../../engagement"

Item {
    anchors.fill: parent

    Script {
        id: view

        type: "MineUIView"
        property Item levelText: marks.level
        property Item upgradeIndicator: marks.upgradeArrows
        property Item boosterIndication: marks.boost
        property Item factoryProgress: run
        property Item outputImage: run.image
        property color regularProgressBarColor: Theme.teal
        property color boostedProgressBarColor: Theme.berry
        property Item startMineButtonsParent: start
        property Item playButton: play
        property Item rewardedAdButtonView: ad
        property Item loadingAnimationObject: waiting
    }

    RunBar { id: run }

    Plate {
        id: start

        x: (parent.width - width) / 2
        y: -height - 6
        width: buttons.width + 12
        height: 57
        round: true
        color: Theme.cream
        outline: 2
        tail: 9
        shadow: 3

        Row {
            id: buttons

            anchors.centerIn: parent
            spacing: 5

            RoundButton {
                id: play

                objectName: "MainButtonBasePlay"
                size: 47
                iconSource: "icons/play"
                sound: "start"
                onClicked: view.call("StartMine")
            }

            // From below: the first plot's overlays sit right under the top bars, which would hide a hand above.
            TutorialPointer { parent: play; x: play.width / 2; y: play.height - 6; direction: "up"; yieldsToClaims: true; states: ["START_MINE", "CLAIM_MINE"] }

            Spinner { id: waiting; objectName: "WaitingForBoost"; size: 47; visible: false }
            RewardedAdButton { id: ad; adType: "MineBoost"; round: true; implicitHeight: 47; onAdRewarded: view.call("StartMineByBoost") }
        }
    }

    ProducerMarks { id: marks }
}
