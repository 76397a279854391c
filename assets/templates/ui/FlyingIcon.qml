import QtQuick
import Halvora.Kit

Icon {
    z: 1
    size: 42

    NumberAnimation on scale { from: 0.4; to: 1; duration: Theme.openTime; easing.type: Easing.OutBack }
}
