import QtQuick
import Halvora.Engine
import Halvora.Kit

CelebrationFrame {
    id: root

    Script {
        type: "CelebrationModalView"
        property Item closeButton: root.closeButton
        property var elementsToFadeIn: [root.hint]
        property string tempPrefab: root.festive ? "ui/Confetti" : ""
    }
}
