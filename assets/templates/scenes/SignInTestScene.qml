import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../app"

// The sign-in service on its own: three panels, of which one shows.
TitleScreen {
    component Choice: Button { Layout.fillWidth: true; implicitHeight: 56; tone: Theme.sky }

    Script {
        id: test

        type: "TestFirebaseAuth"
        property Item emailInput: email
        property Item passwordInput: password
        property Item signInWithEmailPanel: withEmail
        property Item signInMethodsPanel: methods
        property Item signedInPanel: signedIn
        property Item linkAccountSection: link
        property Item userNameText: userName.valueLabel
        property Item uidText: uid.valueLabel
        property Item emailText: shownEmail.valueLabel
        property Item isAnonymousText: anonymous.valueLabel
    }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 440

        ColumnLayout {
            id: methods

            objectName: "SignInMethods"
            Layout.fillWidth: true
            spacing: 10

            Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("test_sign_in_heading") }
            Choice { objectName: "WithEmail"; text: Texts.get("test_sign_in_email"); onClicked: test.call("ShowSignInWithEmail") }
            Choice { objectName: "Anonymously"; tone: Theme.leaf; text: Texts.get("test_sign_in_anonymously"); onClicked: test.call("SignInAnonymously") }
            Choice { objectName: "Google"; text: "Google"; onClicked: test.call("SingInWithGoogle") }
            Choice { objectName: "Apple"; text: "Apple"; onClicked: test.call("SingInWithApple") }
        }

        ColumnLayout {
            id: withEmail

            objectName: "SignInWithEmail"
            Layout.fillWidth: true
            spacing: 10
            visible: false

            Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("test_sign_in_email") }
            InputField { id: email; objectName: "Email"; placeholderText: Texts.get("test_sign_in_email_hint") }
            InputField { id: password; objectName: "Password"; echoMode: TextInput.Password; placeholderText: Texts.get("test_sign_in_password_hint") }
            Choice { objectName: "SignIn"; tone: Theme.leaf; text: Texts.get("test_sign_in_sign_in"); onClicked: test.call("SignInWithEmail") }
            Choice { objectName: "CreateAccount"; text: Texts.get("test_sign_in_create"); onClicked: test.call("CreateAccountWithEmail") }
            TextButton { objectName: "Back"; text: Texts.get("test_sign_in_back"); onClicked: test.call("ShowSignInMethods") }
        }

        ColumnLayout {
            id: signedIn

            objectName: "SignedIn"
            Layout.fillWidth: true
            spacing: 8
            visible: false

            Heading { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: Texts.get("test_sign_in_signed_in") }
            StatRow { id: userName; objectName: "UserName"; name: Texts.get("test_sign_in_user_name") }
            StatRow { id: uid; objectName: "Uid"; name: "UID" }
            StatRow { id: shownEmail; objectName: "ShownEmail"; name: Texts.get("test_sign_in_email_label") }
            StatRow { id: anonymous; objectName: "IsAnonymous"; name: Texts.get("test_sign_in_anonymous") }

            ColumnLayout {
                id: link

                objectName: "LinkAccount"
                Layout.fillWidth: true
                spacing: 8

                Choice { objectName: "LinkGoogle"; text: Texts.get("test_sign_in_link") + " Google"; onClicked: test.call("LinkWithGoogle") }
                Choice { objectName: "LinkApple"; text: Texts.get("test_sign_in_link") + " Apple"; onClicked: test.call("LinkWithApple") }
            }

            Choice { objectName: "SignOut"; tone: Theme.coral; text: Texts.get("test_sign_in_sign_out"); onClicked: test.call("SignOut") }
        }
    }
}
