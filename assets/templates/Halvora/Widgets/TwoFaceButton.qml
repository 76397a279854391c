import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// A button that its ButtonView swaps for a grey one.
Item {
    id: root

    property string text
    property string iconSource
    property color tone: Theme.leaf
    readonly property alias enabledFace: enabledFace
    readonly property alias disabledFace: disabledFace

    implicitWidth: enabledFace.implicitWidth
    implicitHeight: 56
    Layout.alignment: Qt.AlignCenter

    Script { type: "ButtonView"; property Item enabledButton: enabledFace; property Item disabledButton: disabledFace }

    Button { id: enabledFace; objectName: "Enabled"; anchors.fill: parent; text: root.text; iconSource: root.iconSource; tone: root.tone }

    Button {
        id: disabledFace

        objectName: "Disabled"
        anchors.fill: parent
        visible: false
        muted: true
        sound: "error"
        text: enabledFace.label.text
        iconSource: root.iconSource
    }
}
