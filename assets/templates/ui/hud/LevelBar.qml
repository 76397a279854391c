import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import Halvora.Widgets

// The player's level on a star, and the way to the next.
Item {
    id: root

    objectName: "CurrentLevel"
    width: 130
    height: 48

    Script {
        type: "AccountLevelView"
        property Item currentLevelText: level
        property Item experienceText: current
        property Item experienceTextNextLevel: next
        property Item starAnimator: star
        property Item experienceBar: bar
        property string levelUpSound: "level_up"
        property string levelUpEffectPrefab: "ui/LevelUpEffect"
    }

    ProgressBar { id: bar; objectName: "ExperienceBar"; x: 26; y: 12; width: root.width - x; height: 26; dark: true; tone: Theme.lilac }

    RowLayout {
        objectName: "Experience"
        x: 44 + (root.width - 49 - width) / 2
        y: bar.y
        width: Math.min(implicitWidth, root.width - 49)
        height: bar.height
        spacing: -3

        Outlined { id: current; objectName: "Current"; Layout.fillWidth: true; size: 14 }
        Outlined { size: 14; text: "/" }
        Outlined { id: next; objectName: "Next"; Layout.fillWidth: true; size: 14 }
    }

    Icon {
        id: star

        objectName: "StarBackground"
        x: -3
        y: -3
        size: 54
        source: "icons/xp"

        Outlined { id: level; objectName: "Level"; anchors.centerIn: parent; anchors.verticalCenterOffset: 1; width: 34; size: 17 }

        NumberAnimation { objectName: "XpGain"; target: star; property: "scale"; from: 1.18; to: 1; duration: Theme.openTime }

        NumberAnimation {
            objectName: "LevelUp"
            target: star
            property: "scale"
            from: 1.8
            to: 1
            duration: 700
            easing.type: Easing.OutBounce
        }
    }
}
