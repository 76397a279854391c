import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit

Modal {
    objectName: "ProfileModal"
    title: Texts.get("profile.title")
    tone: Theme.lilac
    onDismissed: view.call("Close")

    Script {
        id: view
        type: "ProfileModalView"
        property Item levelRenderer: level
        property Item nameText: name
        property Item avatarRenderer: portrait
        property Item editButton: edit
        property Item visitButton: visit
        property Item badgesContainer: badges
        property Item noBadges: noBadges
        property Item promotionBox: promotion
        property Item whileLoading: loading
        property Item afterLoading: loaded
    }

    Spinner { id: loading; size: 64; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 130; Layout.bottomMargin: 130 }

    ColumnLayout {
        id: loaded
        spacing: 12

        Banner {
            RowLayout {
                spacing: 16

                AvatarPicture {
                    id: portrait
                    size: 116

                    LevelStar { id: level; x: -10; y: -10; Script { type: "LevelRenderer"; property Item levelText: level.label } }
                }

                Heading { id: name; objectName: "Name"; visible: text !== ""; size: Theme.title; color: Theme.white; Layout.fillWidth: true }
                Heading { visible: !name.visible; text: Texts.get("profile.nameless"); color: Theme.stone; Layout.fillWidth: true }
                RoundButton { id: edit; objectName: "Edit"; size: 52; tone: Theme.sky; iconSource: "icons/edit"; onClicked: view.call("OpenEditProfileModal") }
            }
        }

        Section { text: Texts.get("profile.trophies") }
        GridLayout { id: badges; objectName: "Badges"; columns: 4; columnSpacing: 8; rowSpacing: 8; Layout.alignment: Qt.AlignHCenter }
        EmptyNote { id: noBadges; objectName: "NoBadges"; text: Texts.get("profile.no_trophies") }

        Card {
            id: promotion
            objectName: "Promotion"
            tone: Theme.honey
            padding: 16
            spacing: 12

            RowLayout {
                spacing: 14

                Icon { size: 76; source: "icons/trophy" }
                Paragraph { text: Texts.get("profile.promotion"); horizontalAlignment: Text.AlignLeft }
            }

            Button { objectName: "Connect"; text: Texts.get("save_account.connect"); Layout.preferredWidth: 300; onClicked: view.call("OnConnectToWalletButtonClicked") }
        }

        Button { id: visit; objectName: "Visit"; text: Texts.get("profile.visit"); iconSource: "icons/town"; tone: Theme.sky; Layout.preferredWidth: 300; Layout.topMargin: 4; onClicked: view.call("OnVisitButtonClicked") }
    }
}
