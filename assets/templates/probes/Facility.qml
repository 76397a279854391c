import QtQuick
import Halvora.Engine
import Halvora.Kit

// A facility overlay as the test utilities read it, with the names that the town's overlays use.
Item {
    objectName: "Facility"
    width: 300
    height: 300

    property int clicks: 0

    Item {
        objectName: "Holder"

        Item {
            objectName: "Deep"

            Label { objectName: "Level"; visible: false; text: "7" }
        }
        Label { objectName: "Level"; text: "3" }
    }

    Button {
        objectName: "MainButtonBasePlay"
        visible: false
        enabled: false
        text: "Start"
        onClicked: parent.clicks += 1
    }

    Item {
        objectName: "MainButtonBaseCrafting"
        visible: false

        Label { objectName: "Text (TMP)"; text: "" }
    }

    Item { objectName: "UpgradeArrows"; visible: false }

    Item {
        objectName: "InputResourceHolder"

        Item {
            objectName: "Resources"

            Label { objectName: "Amount"; text: "0" }
        }
    }
}
