import Halvora.Engine
import "../auth"

LoginScreen {
    heading: Texts.get("login.heading")
    text: Texts.get("login.body")
    signInText: Texts.get("login.sign_in")

    Script { type: "LoginInitializer" }
}
