import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    id: root

    component Choices: GridLayout { Layout.fillWidth: false; columns: 4; rowSpacing: Theme.gap; columnSpacing: Theme.gap }

    title: Texts.get("select_area_resource_title")
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "SelectAreaResourceView"
        property Item infoText: info
        property Item assignableResourcesList: assignable
        property Item researchableResourcesList: researchable
    }

    Well {
        RowLayout {
            spacing: Theme.gap

            Icon { source: "icons/info" }
            Paragraph { id: info; objectName: "Info"; size: Theme.small; horizontalAlignment: Text.AlignLeft }
        }
    }

    Section { visible: assignable.children.length > 0; text: Texts.get("select_area_resource_researched") }
    Choices { id: assignable }
    Section { visible: researchable.children.length > 0; text: Texts.get("select_area_resource_researchable") }
    Choices { id: researchable }

    footer: Button {
        id: clear

        objectName: "Unassign"
        implicitHeight: 50
        tone: Theme.coral
        text: Texts.get("select_area_resource_clear")
        onClicked: view.call("UnassignSymbol")
    }
}
