import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    objectName: "DeleteAccountModal"
    title: Texts.get("delete_account.title")
    tone: Theme.coral
    spacing: 14
    onDismissed: view.call("Close")

    Script {
        id: view
        type: "RequestAccountDeletionModalView"
        property Item input: word
        property Item deleteButton: confirm
        property Item disabledDeleteButton: standBy
    }

    Emblem { iconSource: "icons/trash"; tone: Theme.coral }
    Paragraph { text: Texts.get("delete_account.body") }
    InputField { id: word; objectName: "Word"; placeholderText: "DELETE"; horizontalAlignment: TextInput.AlignHCenter }

    footer: [
        Button { id: confirm; objectName: "Delete"; text: Texts.get("delete_account.confirm"); tone: Theme.coral; Layout.preferredWidth: 300; onClicked: view.call("DeleteAccount") },
        Button { id: standBy; text: confirm.text; enabled: false; Layout.preferredWidth: 300 }
    ]
}
