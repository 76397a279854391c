import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import ".."

RowLayout {
    id: root

    property alias size: name.size
    property alias color: name.color

    spacing: 8

    Script { type: "ProficiencyNameLevelRenderer"; property Item resourceNameRenderer: name; property Item nameLabel: name; property Item levelRenderer: numeral }

    ResourceName {
        id: name
        property bool centred: true
        size: 20
        horizontalAlignment: centred ? Text.AlignHCenter : Text.AlignRight
    }
    Numeral { id: numeral; implicitHeight: Math.round(name.size * 1.25) }
}
