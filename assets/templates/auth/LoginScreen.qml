import QtQuick
import QtQuick.Layouts
import Halvora.Engine
import Halvora.Kit
import "../app"

// The title screen with the two ways into the game.
TitleScreen {
    property alias heading: heading.text
    property alias text: message.text
    property alias signInText: signIn.text
    // Puts signing in first, for players who are expected to have an account.
    property bool favoursSignIn: false

    Script { id: view; type: "LoginView"; property Item startNewButton: start }

    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 }
        width: 440
        spacing: 12

        Heading { id: heading; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
        Paragraph { id: message; size: Theme.small }

        GridLayout {
            columns: 1
            rowSpacing: 12

            Button {
                id: start
                objectName: "StartNewGame"
                text: Texts.get("login.start_new")
                tone: favoursSignIn ? Theme.sky : Theme.leaf
                implicitHeight: 62
                Layout.fillWidth: true
                Layout.row: favoursSignIn ? 1 : 0
                onClicked: view.call("LoginAnonymously")
            }

            Button {
                id: signIn
                objectName: "SignIn"
                tone: favoursSignIn ? Theme.leaf : Theme.sky
                implicitHeight: 62
                Layout.fillWidth: true
                Layout.row: favoursSignIn ? 0 : 1
                onClicked: view.call("OpenLoginPopup")
            }
        }
    }
}
