import Halvora.Engine
import "../auth"

LoginScreen {
    heading: Texts.get("login.partner_heading")
    text: Texts.get("login.partner_body")
    signInText: Texts.get("login.partner_sign_in")
    favoursSignIn: true
}
