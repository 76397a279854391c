import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    objectName: "EditProfileModal"
    title: Texts.get("edit_profile.title")
    tone: Theme.lilac
    onDismissed: view.call("Close")

    Script {
        id: view
        type: "EditProfileModalView"
        property Item nameInput: name
        property Item errorText: reason
        property Item applyButton: apply
        property Item disabledApplyButton: standBy
        property Item choicesContainer: choices
        property Item currentAvatar: portrait
        property Component comingSoon: Component {
            Item {
                implicitWidth: 80
                implicitHeight: 80

                IconTile { anchors.centerIn: parent; size: 70; round: true; color: Theme.edge; iconSource: "icons/lock"; image.size: 36 }
            }
        }
    }

    RowLayout {
        spacing: 14

        AvatarPicture { id: portrait; size: 104 }

        ColumnLayout {
            spacing: 4

            Small { text: Texts.get("edit_profile.name"); color: Theme.mute }
            InputField { id: name; objectName: "Name"; placeholderText: Texts.get("edit_profile.name_placeholder"); invalid: reason.visible; maximumLength: 64 }
        }
    }

    Paragraph { id: reason; objectName: "Reason"; size: Theme.small; color: Theme.bad }
    Section { text: Texts.get("edit_profile.avatar") }

    Well {
        GridLayout { id: choices; objectName: "Choices"; columns: 5; columnSpacing: 4; rowSpacing: 4; Layout.minimumHeight: 164 }
    }

    footer: [
        Button { id: apply; objectName: "Apply"; text: Texts.get("edit_profile.apply"); Layout.preferredWidth: 260; onClicked: view.call("ApplyChanges") },
        Button { id: standBy; text: apply.text; enabled: false; Layout.preferredWidth: 260 }
    ]
}
