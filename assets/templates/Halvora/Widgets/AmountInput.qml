import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

// Minus and plus around whatever shows the amount.
RowLayout {
    default property alias content: middle.data
    readonly property alias addButton: add

    spacing: Theme.gap

    Script {
        id: view

        type: "AmountInputView"
        property Item addEnabled: add
        property Item addDisabled: noAdd
        property Item subtractEnabled: subtract
        property Item subtractDisabled: noSubtract
    }

    RoundButton { id: subtract; objectName: "Subtract"; tone: Theme.coral; iconSource: "icons/minus"; onClicked: view.call("Subtract") }
    RoundButton { id: noSubtract; visible: false; enabled: false; iconSource: "icons/minus" }
    RowLayout { id: middle; Layout.alignment: Qt.AlignCenter }
    RoundButton { id: add; objectName: "Add"; iconSource: "icons/plus"; onClicked: view.call("Add") }
    RoundButton { id: noAdd; visible: false; enabled: false; iconSource: "icons/plus" }
}
