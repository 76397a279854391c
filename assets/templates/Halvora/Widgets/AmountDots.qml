import QtQuick
import Halvora.Engine
import Halvora.Kit

// A row of icons, of which as many are lit as a number says.
Row {
    id: root

    property int count: 3
    property real size: 32
    property string iconSource: "icons/worker"

    spacing: 2

    Script { type: "AmountIndicatorView"; property Item itemsParent: root }

    Repeater {
        model: root.count

        Icon {
            size: root.size
            source: root.iconSource
            grey: true
            tint: Qt.alpha(Theme.white, 0.45)

            Script { type: "AmountIndicatorItemView"; property Item onElement: lit }

            Icon { id: lit; visible: false; size: root.size; source: root.iconSource }
        }
    }
}
