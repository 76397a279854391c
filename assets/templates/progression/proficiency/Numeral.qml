import QtQuick
import Halvora.Engine
import Halvora.Kit

Pill {
    id: root
    objectName: "Numeral"
    tone: Theme.lilac

    Script { type: "ProficiencyLevelRenderer"; property Item text: root.label }
}
