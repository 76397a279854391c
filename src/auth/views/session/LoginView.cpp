/*
 * Sends a signed-out player either to the wallet popup, made through the modal factory, or through
 * a first login run by the auth controller. The component fixes the current culture when it
 * awakes.
 */
#include "auth/controllers/AuthController.h"
#include "auth/factories/AuthModals.h"
#include "platform/reactive/ScopeExit.h"
#include "platform/text/Format.h"

namespace Trelk::Core::inline Views {

/// The two ways into the game for somebody who is signed out.
class LoginView : public Component {
public:
    static constexpr auto DEFAULT_APP_CULTURE_INFO = "en-US";

    LoginView(AuthController& auth, ModalFactory& modals) : _auth(auth), _modals(modals) {}

    void OpenLoginPopup() { CreateLoginWalletModal(_modals); }

    Task<> LoginAnonymously() {
        _startNewButton.SetInteractable(false);
        // Runs when the coroutine ends, by exception as well, so a failed login leaves the button
        // usable for another try.
        const ScopeExit allowAgain([this] { _startNewButton.SetInteractable(true); });
        co_await _auth.UserFirstLogin();
    }

private:
    void Awake() override { Culture::SetCurrent(Culture::Named(DEFAULT_APP_CULTURE_INFO)); }

    AuthController& _auth;
    ModalFactory& _modals;
    Child<> _startNewButton{this, "startNewButton"};
};

HALVORA_COMPONENT(LoginView, OpenLoginPopup, LoginAnonymously);

} // namespace Trelk::Core::inline Views
