import QtQuick
import Halvora.Engine
import Halvora.Kit

StatRow {
    id: root

    iconSource: "icons/trophy"
    value: "1.2k"

    Script { type: "NameRow"; property Item name: root.nameLabel }
}
