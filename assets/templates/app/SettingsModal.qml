import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../auth"

Modal {
    id: root

    // A named setting. What is put inside it goes at the right end.
    component Setting: Card {
        property alias iconSource: image.source
        property alias name: label.text
        default property alias controls: row.data

        padding: 8

        RowLayout {
            id: row

            Layout.leftMargin: 6
            spacing: Theme.gap

            Icon { id: image; size: 34 }
            Body { id: label; size: 20; Layout.fillWidth: true }
        }
    }

    component Choice: Button {
        implicitWidth: 130
        implicitHeight: 46
    }

    component OnOrOff: Setting {
        id: setting

        property string viewType
        property string icon

        iconSource: "icons/" + icon + (switchedOn.visible ? "" : "_off")

        Choice { id: switchedOn; objectName: "On"; tone: Theme.teal; text: Texts.get("settings_on"); onClicked: toggle.call("HandleSoundState", false) }
        Choice { id: switchedOff; objectName: "Off"; muted: true; text: Texts.get("settings_off"); onClicked: toggle.call("HandleSoundState", true) }

        Script { id: toggle; type: setting.viewType; property Item buttonWhenOn: switchedOn; property Item buttonWhenOff: switchedOff }
    }

    title: Texts.get("settings_title")
    tone: Theme.lilac
    onDismissed: view.call("Close")

    Script {
        id: view

        type: "SettingsView"
        property Item saveAccountState: guest
        property Item savedAccountState: saved
        property Item versionText: version
        property Item languageButtonText: language.label
    }

    OnOrOff { objectName: "Music"; viewType: "MusicToggleView"; icon: "music"; name: Texts.get("settings_music") }
    OnOrOff { objectName: "Sound"; viewType: "SoundToggleView"; icon: "sound"; name: Texts.get("settings_sound") }

    Setting {
        iconSource: "icons/language"
        name: Texts.get("settings_language")

        Choice { id: language; objectName: "Language"; tone: Theme.sky; onClicked: view.call("SwitchLanguage") }
    }

    Setting {
        objectName: "ScrollSpeed"
        iconSource: "icons/speed"
        name: Texts.get("settings_scroll_speed")

        Script {
            id: scroll

            type: "ScrollSettingView"
            property real speedSteps: 1.25
            property Item plusButton: faster
            property Item minusButton: slower
            property Item resetButton: reset
            property Item label: factor
        }

        RoundButton { id: reset; objectName: "Reset"; size: Theme.touch; tone: Theme.sky; iconSource: "icons/refresh"; onClicked: scroll.call("ResetSpeed") }
        RoundButton { id: slower; objectName: "Minus"; size: Theme.touch; tone: Theme.teal; iconSource: "icons/minus"; onClicked: scroll.call("SpeedDown") }
        Body { id: factor; objectName: "Factor"; Layout.preferredWidth: 50; horizontalAlignment: Text.AlignHCenter }
        RoundButton { id: faster; objectName: "Plus"; size: Theme.touch; tone: Theme.teal; iconSource: "icons/plus"; onClicked: scroll.call("SpeedUp") }
    }

    Section { text: Texts.get("settings_account"); Layout.topMargin: 4 }

    Card {
        id: guest

        objectName: "SaveAccountState"
        visible: false
        tone: Theme.honey

        Paragraph { text: Texts.get("settings_save_account_hint") }
        Button { objectName: "SaveAccount"; iconSource: "icons/shield"; text: Texts.get("settings_save_account"); onClicked: view.call("OnConnectClicked") }
    }

    Setting {
        id: saved

        objectName: "SavedAccountState"
        visible: false
        tone: Theme.leaf
        iconSource: "icons/shield"
        name: Texts.get("settings_account_saved")

        Choice { objectName: "Wallets"; tone: Theme.sky; text: Texts.get("settings_wallet"); onClicked: view.call("OpenAccountWalletModal") }
    }

    PlayerId {}

    RowLayout {
        spacing: Theme.gap

        Choice { objectName: "Feedback"; Layout.fillWidth: true; implicitHeight: 52; tone: Theme.sky; iconSource: "icons/mail"; text: Texts.get("settings_feedback"); onClicked: view.call("OpenEmailPrompt") }
        Choice { objectName: "Logout"; Layout.fillWidth: true; implicitHeight: 52; tone: Theme.coral; iconSource: "icons/logout"; text: Texts.get("settings_sign_out"); onClicked: view.call("Logout") }
    }

    RowLayout {
        TextButton { objectName: "DeleteAccount"; text: Texts.get("settings_delete_account"); onClicked: view.call("OpenDeleteAccountModal") }

        TextButton {
            objectName: "VantryLink"
            text: "Vantry"

            Script { type: "Link" }
            Script { type: "VantryLinkView" }
        }

        Spacer {}
        Small { id: version; objectName: "Version"; color: Theme.mute; Layout.rightMargin: Theme.gap }
    }
}
