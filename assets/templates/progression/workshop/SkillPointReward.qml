import QtQuick
import Halvora.Engine
import Halvora.Kit

Plate {
    objectName: "Points"
    implicitWidth: label.x + label.implicitWidth + 16
    implicitHeight: 36
    round: true
    color: Theme.cream
    outline: 2

    Script { type: "WorkshopSkillPointRenderer"; property Item label: label }

    Icon { x: -2; y: -3; size: 42; source: "icons/skill_point" }
    Heading { id: label; x: 46; height: parent.height; size: 22; color: Theme.ink }
}
