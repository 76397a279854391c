import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// What a factory's inputs come to at the claimed level, or at the next.
Item {
    id: root

    property bool showNext: false
    property bool centred: false

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 30

    Script {
        type: "ProficiencyInputDiscountListView"
        property Item listRoot: entries
        property Item horizontalLayout: root
        property bool showNext: root.showNext
        property color currentTextColor: Theme.ink
        property color nextTextColor: Theme.good
        property color maxedOutTextColor: Theme.shade(Theme.honey)
    }

    Row { id: entries; x: root.showNext ? 0 : (root.width - width) / (root.centred ? 2 : 1); spacing: 10 }
}
