/*
 * Drives the connect screen, where each method either logs in or links to the current account,
 * depending on the flag given to Initialize. A button or input leads to StartMethod, which stores
 * the attempt and runs it through RetryLastMethod, so first tries and retries take the same path.
 * Attempt switches the panels, awaits the connection and ends in PostConnect or
 * HandleConnectionError. Methods that send a code pass through StartCodeMethod first, and when
 * linking they hand the code entry to OTPVerifyView.
 */
#include "auth/views/connect/ConnectModalView.h"

#include "app/utils/DeviceUtils.h"
#include "app/utils/Localization.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/models/WalletConfigurations.h"
#include "auth/views/connect/OTPVerifyView.h"
#include "auth/views/connect/PhoneCountryCodeDropdown.h"
#include "platform/text/Regex.h"
#include "state/controllers/AccountController.h"
#include "ui/factories/CommonModals.h"
#include "ui/views/controls/InputButtonView.h"

namespace Trelk::Core::inline Views {
namespace {

using Localization::GetLocalizedString;

Wallets::WalletListing RoninWallet(const RoninWalletLinks& links) {
    return {.Id = "541d5dcd4ede02f3afaf75bf8e3e4c4f1fb09edb5fa6c4377ebf31c2785d9adf",
            .Name = "Ronin Wallet",
            .ImageId = "689f6eb4-0378-41e1-0993-0767400cb600",
            .Order = 190,
            .MobileLink = links.MobileLink,
            .Homepage = links.Homepage,
            .AppStore = links.AppStore,
            .PlayStore = links.PlayStore};
}

// Drops every character that is not a digit: "555 01-23" becomes "5550123".
std::string RemoveNonNumeric(std::string_view text) {
    return Regex(R"(\D)").Replace(text, "");
}

/// Whether the backend refused the method, also where a sign-in has wrapped its refusal in a failure of its own.
bool IsUnauthorized(std::exception_ptr error) {
    // Each turn inspects one layer of the failure. If "Login failed" wraps "Unauthorized", the
    // first turn finds no match, rethrow_if_nested throws the inner exception, and the second turn
    // returns true. With nothing nested, error stays null and the loop ends.
    while (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            if (Contains(failure.what(), "Unauthorized")) {
                return true;
            }
            error = nullptr;
            try {
                std::rethrow_if_nested(failure);
            } catch (...) {
                error = std::current_exception();
            }
        } catch (...) {
            return false;
        }
    }
    return false;
}

// Drops the address so that linking yields the same Task<> as logging in, which lets both stand in
// one conditional expression.
Task<> Linked(Task<std::string> address) {
    co_await address;
}

// Turns a link that reports failure by throwing into the yes-or-no answer that OTPVerifyView
// expects. The result is never false: a refused code arrives there as an exception, whose message
// is shown.
Task<bool> AcceptedUnlessItFails(Task<> link) {
    co_await link;
    co_return true;
}

} // namespace

HALVORA_COMPONENT(ConnectModalView, ConnectOAuth, ConnectMetamask, UseWalletConnect, UseRoninConnect, ResetState,
                  RetryLastMethod, Close);

ConnectModalView::ConnectModalView(IfBound<AccountController> accountController, ModalFactory& modals,
                                   BlockchainAccountService& accounts, Wallets::WalletKit& kit,
                                   const RoninWalletLinks& roninLinks, const Device& device)
    : _accountController(accountController),
      _modals(modals),
      _accounts(accounts),
      _kit(kit),
      _roninLinks(roninLinks),
      _device(device) {}

// Call it once, before the player can use the screen. The subscriptions last as long as the view,
// so another call would add a second set.
void ConnectModalView::Initialize(bool login, std::function<void(const std::string&)> onConnected,
                                  std::function<void()> onConnectionError) {
    _login = login;
    _onConnected = std::move(onConnected);
    _onConnectionError = std::move(onConnectionError);
    GetNode().Set("login", login);
    SetState(ScreenState::Initial);

    _emailInputButtonView->OnSubmit.Subscribe(Life(), [this] { ConnectEmail(); });
    _phoneInputButtonView->OnSubmit.Subscribe(Life(), [this] { ConnectPhoneNumber(); });
    _otpVerify->LinkToAlreadyExistingAccountCallback.Subscribe(Life(), [this] { return ShowSwitchAccountPrompt(); });
}

// The name must be that of an AuthProvider value. It is parsed before the attempt is stored, so a
// retry reuses the parsed provider.
void ConnectModalView::ConnectOAuth(const std::string& providerName) {
    const auto provider = ParseEnum<Wallets::AuthProvider>(providerName);
    StartMethod(ScreenState::ConnectingOAuth, [this, provider] {
        return _login ? _accounts.LoginWithInAppWallet(provider, {}, {}) : _accounts.LinkInAppAccount(provider);
    });
}

// The address is read once and captured, so a retry goes to the same recipient even if the input
// has changed since. Logging in leaves the sending of the code to the account service, while
// linking sends it here and then links with whatever code the player enters.
void ConnectModalView::ConnectEmail() {
    const std::string email = _emailInputButtonView->GetText();
    const auto link = [this, email](std::string code) { return _accounts.LinkEmail(email, std::move(code)); };
    StartCodeMethod(_emailInputButtonView, email, [this, email, link] {
        return _login ? _accounts.LoginWithInAppWallet(Wallets::AuthProvider::Default, email, {})
                      : LinkByCode(_accounts.SendOtpForEmail(email), link);
    });
}

void ConnectModalView::ConnectPhoneNumber() {
    const std::string number = GetTypedPhoneNumber();
    const auto link = [this, number](std::string code) { return _accounts.LinkPhoneNumber(number, std::move(code)); };
    StartCodeMethod(_phoneInputButtonView, number, [this, number, link] {
        return _login ? _accounts.LoginWithInAppWallet(Wallets::AuthProvider::Default, {}, number)
                      : LinkByCode(_accounts.SentOtpForPhone(number), link);
    });
}

void ConnectModalView::ConnectMetamask() {
    StartMethod(ScreenState::ConnectingOAuth,
                [this] { return _login ? _accounts.LoginWithMetamask() : Linked(_accounts.ConnectMetamaskAccount()); });
}

void ConnectModalView::UseWalletConnect() {
    StartMethod(ScreenState::ConnectingOAuth, [this] {
        return _login ? _accounts.LoginWithWalletConnect() : Linked(_accounts.ConnectWalletConnectAccount());
    });
}

void ConnectModalView::UseRoninConnect() {
    StartMethod(ScreenState::ConnectingOAuth, [this] {
        // Done inside the stored action, before the connection starts, so that a retry also names
        // Ronin Wallet as the recent wallet again.
        _kit.SetRecentWallet(RoninWallet(_roninLinks));
        return _login ? _accounts.LoginWithRoninViaWalletConnect()
                      : Linked(_accounts.ConnectRoninAccountViaWalletConnect());
    });
}

void ConnectModalView::ResetState() {
    SetState(ScreenState::Initial);
}

void ConnectModalView::RetryLastMethod() {
    // Works on a copy because the action may replace _lastMethodAction while it runs, as the
    // fallback from MetaMask to WalletConnect does. Calling the member directly could destroy the
    // function in the middle of its own call. Before any method has been started there is nothing
    // to repeat.
    if (const auto retry = _lastMethodAction) {
        retry();
    }
}

void ConnectModalView::Close() {
    Destroy();
}

// Derives the visibility of the main panels from the state alone and hides any error left by the
// previous attempt. The query parameter takes away just the in-app wallet panels, so external
// wallets remain on offer.
void ConnectModalView::SetState(ScreenState state) {
    const bool hasInAppWallets = WebUtils::GetQueryParameter(_device, DisableInAppWalletQueryParameterName) != "true";
    _methodSelectionPanel.SetActive(state == ScreenState::Initial);
    _socialLoginPanel.SetActive(state == ScreenState::Initial && hasInAppWallets);
    _verifySocialLoginPanel.SetActive(state == ScreenState::ConnectingOAuth && hasInAppWallets);
    _socialSigningInPanel.SetActive(state == ScreenState::ConnectingOAuth);
    _verifyEmailAndPhonePanel.SetActive(state == ScreenState::ConnectingEmailOrPhone);
    _socialErrorPanel.SetActive(false);
    _closeButton.SetActive(state == ScreenState::Initial);
    _backArrow.SetActive(state != ScreenState::Initial);
}

// Lies on top of the current state instead of being one, so the next SetState clears it. An
// unauthorized method gets its own notice in place of the offer to try again.
void ConnectModalView::ShowErrorPanel(bool isUnauthorized) const {
    _socialSigningInPanel.SetActive(false);
    _socialErrorPanel.SetActive(true);
    _socialErrorPanelTryAgain.SetActive(!isUnauthorized);
    _socialErrorPanelUnauthorized.SetActive(isUnauthorized);
    _backArrow.SetActive(true);
}

// Strips just the typed part and puts the dropdown's code in front as it is: "+44" with "20
// 7946-0018" gives "+442079460018".
std::string ConnectModalView::GetTypedPhoneNumber() const {
    return _countryCodeDropdown->GetSelectedCountryCode() + RemoveNonNumeric(_phoneInputButtonView->GetText());
}

void ConnectModalView::StartMethod(ScreenState state, Connection connect) {
    _lastMethodAction = [this, state, connect = std::move(connect)] { Attempt(state, connect); };
    RetryLastMethod();
}

void ConnectModalView::StartCodeMethod(const Ref<InputButtonView>& input, const std::string& recipient,
                                       Connection connect) {
    // Set before the attempt starts, since a failure to send the code marks this input as invalid.
    _codeInput = input;
    _currentEmailOrPhoneText.SetPlainText(recipient);
    StartMethod(ScreenState::ConnectingEmailOrPhone, std::move(connect));
}

// Both arguments are taken by value because the stored action that supplies them may be replaced
// or destroyed while this coroutine is suspended.
Task<> ConnectModalView::Attempt(ScreenState state, Connection connect) {
    SetState(state);
    const Task<> connection = connect();
    // Waits for the end without taking the result, so that success, failure and cancellation can
    // be told apart below.
    co_await WhenDone(connection);
    // An attempt is cancelled when a new code replaces its own, which is no failure.
    if (connection.IsSucceeded()) {
        co_await PostConnect();
    } else if (connection.IsFaulted()) {
        co_await HandleConnectionError(connection.Failures().front());
    }
}

Task<> ConnectModalView::LinkByCode(Task<std::shared_ptr<Wallets::InAppWallet>> sending, LinkWithCode link) {
    const auto wallet = co_await sending;
    // The modal may have been closed while the code was being sent. Cancelling here keeps the
    // destroyed view's OTP child from being used.
    if (IsDestroyed()) {
        throw TaskCanceledException();
    }
    co_await _otpVerify->CustomFunctionWithOTP(
        wallet, [link](std::string code) { return AcceptedUnlessItFails(link(std::move(code))); });
}

Task<> ConnectModalView::PostConnect() {
    const std::string address = (co_await _accounts.GetJWTWallet())->GetAddress();
    std::vector<std::string> types;
    for (const Wallets::LinkedAccount& account : co_await _accounts.GetAllLinkedAccounts()) {
        types.push_back(account.Type);
    }
    Log::Info("Connected to smart wallet {0} with {1} linked accounts of type {2}", address, types.size(),
              Join(types, ", "));
    // Runs before Close, so the callback is called while the modal still exists.
    if (_onConnected) {
        _onConnected(address);
    }
    Close();
}

Task<> ConnectModalView::HandleConnectionError(std::exception_ptr error) {
    const std::string message = MessageOf(error);
    const bool isUnauthorized = IsUnauthorized(error);
    // The order matters, as the first match decides. An account linked elsewhere leads to the
    // switch prompt, a code that could not be sent returns to the inputs, and a message such as
    // "MetaMaskWallet is not available" falls back to WalletConnect. Anything else is logged and
    // shown in the error panel. The caller's error callback follows each of these, even when the
    // fallback is already under way.
    if (Contains(message, AlreadyLinkedMessage)) {
        co_await ShowSwitchAccountPrompt();
    } else if (message.starts_with("Failed to send OTP")) {
        SetState(ScreenState::Initial);
        if (_codeInput) {
            _codeInput->SetValid(false);
        }
    } else if (!isUnauthorized && Regex("MetaMask(Wallet)?.*available").IsMatch(message)) {
        // This also replaces the stored action, so a later retry repeats WalletConnect and not
        // MetaMask.
        UseWalletConnect();
    } else {
        Log::Error("Failed to connect: {0} stack trace: {1} Message {2}", Describe(error), "none", message);
        ShowErrorPanel(isUnauthorized);
    }
    if (_onConnectionError) {
        _onConnectionError();
    }
}

// The callbacks are tied to the view's life, since the prompt is a separate modal and may be
// answered later than this one exists.
Task<> ConnectModalView::ShowSwitchAccountPrompt() {
    co_await CreateSwitchAccountConfirmation(_modals, GetLocalizedString("switch_account.header"),
                                             {.okButtonText = GetLocalizedString("switch_account.ok"),
                                              .cancelButtonText = GetLocalizedString("switch_account.cancel"),
                                              .bodyText = GetLocalizedString("switch_account.body"),
                                              .okCallback = Life().Guard([this] { SwitchAccount(); }),
                                              .cancelCallback = Life().Guard([this] { Close(); })});
}

void ConnectModalView::SwitchAccount() {
    // The modal closes when the logout calls back, not at the click.
    _accountController->Logout(Life().Guard([this] { Close(); }));
}

} // namespace Trelk::Core::inline Views
