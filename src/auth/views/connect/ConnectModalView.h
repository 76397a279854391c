/*
 * Declares the connect screen as a component whose public methods are its entry points and whose
 * private coroutines carry one attempt from start to finish. Its fields fall into three groups:
 * services passed in by reference, child nodes looked up by name, and the state of the current
 * session and latest attempt. Initialize has to come first, since it sets the mode and the
 * callbacks that every attempt relies on.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/wallet/InAppWallet.h"

namespace Trelk {
class Device;
namespace Wallets {
class WalletKit;
}
} // namespace Trelk

namespace Trelk::Core::inline Controllers {
class AccountController;
class BlockchainAccountService;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Models {
struct RoninWalletLinks;
}

namespace Trelk::Core::inline Views {

class InputButtonView;
class OTPVerifyView;
class PhoneCountryCodeDropdown;

/// The one screen for signing in, and for linking a sign-in method or a wallet to the account that is signed in.
class ConnectModalView : public Component {
public:
    // ConnectingOAuth also covers MetaMask, WalletConnect and Ronin, which wait in the same way.
    // Errors have no state of their own.
    enum class ScreenState { Initial, ConnectingOAuth, ConnectingEmailOrPhone };

    // Takes effect when its value is exactly "true"; any other value, or none, leaves in-app
    // wallets on.
    static constexpr auto DisableInAppWalletQueryParameterName = "disable-in-app-wallet";

    /// The login scenes have no account controller, and no account to switch from.
    ConnectModalView(IfBound<AccountController> accountController, ModalFactory& modals,
                     BlockchainAccountService& accounts, Wallets::WalletKit& kit, const RoninWalletLinks& roninLinks,
                     const Device& device);

    // With login set, methods sign in; otherwise they link to the current account. Either callback
    // may be empty. The first receives the smart wallet's address.
    void Initialize(bool login, std::function<void(const std::string&)> onConnected,
                    std::function<void()> onConnectionError);

    void ConnectOAuth(const std::string& providerName);
    void ConnectEmail();
    void ConnectPhoneNumber();
    void ConnectMetamask();
    void UseWalletConnect();
    void UseRoninConnect();
    void ResetState();
    void RetryLastMethod();
    void Close();

private:
    using Connection = std::function<Task<>()>;
    using LinkWithCode = std::function<Task<>(std::string code)>;

    void SetState(ScreenState state);
    void ShowErrorPanel(bool isUnauthorized) const;
    std::string GetTypedPhoneNumber() const;

    void StartMethod(ScreenState state, Connection connect);
    void StartCodeMethod(const Ref<InputButtonView>& input, const std::string& recipient, Connection connect);
    Task<> Attempt(ScreenState state, Connection connect);
    // The sending task is already under way when it is passed in. The link function may run more
    // than once, as each code the player submits calls it until one is accepted.
    Task<> LinkByCode(Task<std::shared_ptr<Wallets::InAppWallet>> sending, LinkWithCode link);
    Task<> PostConnect();
    Task<> HandleConnectionError(std::exception_ptr error);
    Task<> ShowSwitchAccountPrompt();
    void SwitchAccount();

    IfBound<AccountController> _accountController;
    // These references are not owned, so the services must outlive the view.
    ModalFactory& _modals;
    BlockchainAccountService& _accounts;
    Wallets::WalletKit& _kit;
    const RoninWalletLinks& _roninLinks;
    const Device& _device;

    // The strings are the names of nodes in the layout, and the two must be changed together.
    Child<> _backArrow{this, "backArrow"};
    Child<> _closeButton{this, "closeButton"};
    Child<> _methodSelectionPanel{this, "methodSelectionPanel"};
    Child<> _socialLoginPanel{this, "socialLoginPanel"};
    Child<> _verifySocialLoginPanel{this, "verifySocialLoginPanel"};
    Child<> _socialSigningInPanel{this, "socialSigningInPanel"};
    Child<> _socialErrorPanel{this, "socialErrorPanel"};
    Child<> _socialErrorPanelTryAgain{this, "socialErrorPanelTryAgain"};
    Child<> _socialErrorPanelUnauthorized{this, "socialErrorPanelUnauthorized"};
    Child<> _verifyEmailAndPhonePanel{this, "verifyEmailAndPhonePanel"};
    Child<Text> _currentEmailOrPhoneText{this, "currentEmailOrPhoneText"};
    Child<PhoneCountryCodeDropdown> _countryCodeDropdown{this, "countryCodeDropdown"};
    Child<InputButtonView> _emailInputButtonView{this, "emailInput"};
    Child<InputButtonView> _phoneInputButtonView{this, "phoneInput"};
    Child<OTPVerifyView> _otpVerify{this, "otpVerify"};

    bool _login = false;
    std::function<void(const std::string&)> _onConnected;
    std::function<void()> _onConnectionError;
    // Captures this and the attempt's inputs. Empty until the first method starts, and replaced by
    // each new one.
    std::function<void()> _lastMethodAction;
    /// The input of the latest method that sent a code.
    Ref<InputButtonView> _codeInput;
};

} // namespace Trelk::Core::inline Views
