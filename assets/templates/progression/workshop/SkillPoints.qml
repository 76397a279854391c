import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// The points that the player has left to spend.
RowLayout {
    id: root

    property color textColor: Theme.night

    objectName: "SkillPoints"
    spacing: 8

    Script { type: "AvailableSkillPointsView"; property Item points: amount }

    SkillPointReward { id: amount }
    Body { text: Texts.get("workshop.points"); color: root.textColor }
}
