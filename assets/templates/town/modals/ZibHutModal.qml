import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    id: root

    onDismissed: view.call("Close")

    Script {
        id: view

        type: "ZibHutModalView"
        property Item hutNameText: root.titleLabel
        property Item hutDescriptionText: description
        property Item hutImage: scene.image
        property Item buildingActiveParent: inhabited
        property Item buildingInactiveParent: empty
        property Item zibCardsList: cards
        property Item productionSpeedRenderer: production
    }

    BuildingScene { id: scene }
    Paragraph { id: description; size: Theme.small }

    ColumnLayout {
        id: inhabited

        spacing: Theme.gap

        ModalStat { id: production; objectName: "Production"; iconSource: "icons/speed"; name: Texts.get("stat_production") }

        GridLayout {
            id: cards

            objectName: "Cards"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            columns: 3
            rowSpacing: Theme.gap
            columnSpacing: Theme.gap

            Script { type: "ZibCardsListView" }
        }
    }

    EmptyNote { id: empty; iconSource: "creatures/unknown"; text: Texts.get("zib_hut_modal_empty") }
}
