import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets
import "../../engagement"

Modal {
    id: root

    onDismissed: view.call("Close")

    Script {
        id: view

        type: "WorkerHutModalView"
        property Item titleText: root.titleLabel
        property Item workers: workers
        property Item eventWorkers: eventWorkers
        property Item assignButton: assign
        property Item boostEffectRenderer: effect
        property Item boostEffectRibbonRenderer: ribbon
        property string onAssignSound: "assign"
        property string onConfirmationRequiredSound: "warning"
        property var tutorialPointers: [addPointer, assignPointer]
    }

    // From the right, where nothing is written: above the add button stands the count of free workers, above the
    // assign button the effect.
    TutorialPointer { id: addPointer; parent: workers.addButton; x: workers.addButton.width - 4; y: workers.addButton.height / 2; direction: "left"; states: ["ASSIGN_WORKER"] }
    TutorialPointer { id: assignPointer; parent: assign; x: assign.width - 8; y: assign.height / 2; direction: "left"; states: ["CONFIRM_WORKER_ASSIGNMENT"] }

    BuildingScene {
        image.source: "town/worker_hut"

        Sprite { x: 96; y: 100; source: "zibs/coral_wave" }
        Sprite { x: 276; y: 102; source: "zibs/sky_carry"; mirror: true }

        Pill {
            id: ribbon

            anchors { right: parent.right; top: parent.top; margins: 10 }
            implicitHeight: 36
            tone: Theme.berry
            iconSource: "icons/speed"

            Script {
                type: "DiscountRenderer"
                property Item discountLabel: ribbon.label
                property string prefix: "+"
                property bool clampDiscountPercentage: false
            }
        }
    }

    Paragraph { size: Theme.small; text: Texts.get("worker_hut_modal_info") }
    WorkerChoice { id: workers; objectName: "Workers"; title: Texts.get("speed_bonus_workers") }

    WorkerChoice {
        id: eventWorkers

        objectName: "EventWorkers"
        tone: Theme.berry
        title: Texts.get("worker_hut_modal_event_workers")
        iconSource: "zibs/rose_stand"
    }

    ModalStat { id: effect; objectName: "Effect"; iconSource: "icons/speed"; name: Texts.get("worker_hut_modal_effect") }

    footer: TwoFaceButton {
        id: assign

        objectName: "Assign"
        implicitWidth: 280
        implicitHeight: 62
        text: Texts.get("worker_hut_modal_assign")
        enabledFace.onClicked: view.call("Submit")
    }
}
