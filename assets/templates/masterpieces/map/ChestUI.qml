import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// The chest of the masterpiece under construction, with the points to the next reward stage.
ChestUIBase {
    id: root

    objectName: "ChestUI"

    Script {
        type: "WorldMapMasterpieceRewardUIView"
        property Item rewardProgress: stage
        property Item rewardAnimation: root
        property Item tooltipElement: root
        property Item pointsDestination: root.pointsDestination
    }

    Item {
        id: stage

        property bool flash: false

        objectName: "RewardProgress"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 120
        implicitHeight: 44

        Script {
            type: "MasterpieceRewardProgressView"
            property Item progressbar: bar
            property Item progressText: bar.label
            property Item nextStageText: number.label
            property string rewardStageChangedSound: "milestone"
            property Item animator: stage
        }

        SequentialAnimation {
            objectName: "MilestoneReached"

            NumberAnimation { target: number; property: "scale"; to: 1.5; duration: 180; easing.type: Easing.OutQuad }
            NumberAnimation { target: number; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack }
        }

        ProgressBar { id: bar; objectName: "Bar"; x: 14; y: 4; width: 106; dark: true; tone: Theme.lilac; label.size: 13 }
        LevelStar { id: number; objectName: "Stage"; x: -8; y: -4; size: 34 }
    }
}
