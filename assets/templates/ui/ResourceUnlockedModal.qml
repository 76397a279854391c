import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

Celebration {
    title: Texts.get("resource_unlocked_title")

    Script { type: "ResourceUnlockedModal"; property Item recipeTitleView: name; property Item resourceRenderer: icon }

    Spotlit {
        Icon {
            id: icon

            objectName: "Icon"
            anchors.centerIn: parent
            size: 180

            Script { type: "ResourceRenderer"; property Item image: icon }
            Script { type: "ObjectRotator"; property real speed: 2.5; property real amplitude: 5 }
        }
    }

    Title {
        id: name

        objectName: "Name"
        Layout.fillWidth: true
        size: 48

        Script { type: "RecipeTitleView"; property Item recipeTitle: name }
    }

    Paragraph { size: 20; color: Theme.mist; text: Texts.get("resource_unlocked_body") }
}
