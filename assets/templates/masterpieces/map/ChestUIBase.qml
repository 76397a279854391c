import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// Over a reward chest. While `receiving`, the chest swallows points.
Item {
    id: root

    property bool receiving: false
    default property alias content: column.data

    Script {
        type: "TooltipElement"
        property string description: Texts.get("masterpiece.chest_claimed")
        property bool autoToggle: false
    }

    Item { id: destination; objectName: "PointsDestination"; anchors.centerIn: parent }

    Rays {
        anchors.centerIn: parent
        width: 130
        height: 130
        visible: root.receiving
        opacity: 0.7
    }

    ColumnLayout {
        id: column

        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 2 }
        spacing: 2
    }

    readonly property Item pointsDestination: destination
}
