import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Says that there is no further level.
Pill {
    objectName: "Max"
    Layout.alignment: Qt.AlignCenter
    implicitHeight: 36
    tone: Theme.night
    iconSource: "icons/crown"
    text: Texts.get("progression.max")
}
