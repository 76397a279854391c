/*
 * Declares a modal that has no constructor of its own and receives its services through injected
 * members. Awake sets the version text, and OnEnable starts Refresh and sets the language caption;
 * the public methods are the commands behind the controls.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IMessageView.h"

namespace Trelk {
class Device;
class Preferences;
} // namespace Trelk

namespace Trelk::Core::inline Models {
class AuthUserModel;
struct BuildConfigurationReferences;
struct LinksConfiguration;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class IWebSocketClient;
}

namespace Trelk::Core::inline Controllers {
class AccountController;
class AuthController;
class WalletController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Views {

/// The settings modal: the language, the account and the ways out of it. Its switches are views of their own.
class SettingsView : public Component, public IMessageView {
public:
    void SwitchLanguage();
    void OpenAccountWalletModal();
    void OnConnectClicked();
    void OpenEmailPrompt();
    void Logout();
    void OpenDeleteAccountModal();
    void Close() override { Destroy(); }

private:
    void Awake() override;
    void OnEnable() override;

    // Its callers do not await it, so the account blocks change only when the answer arrives.
    Task<> Refresh();
    void UpdateLanguageButtonText(const std::string& code);
    void OnAccountDeletionCallback(bool deleted);

    Injected<Device> _device;
    Injected<Preferences> _preferences;
    Injected<BuildConfigurationReferences> _build;
    Injected<LinksConfiguration> _links;
    Injected<AuthUserModel> _authUserModel;
    Injected<AuthController> _authController;
    Injected<WalletController> _walletController;
    Injected<AccountController> _accountController;
    Injected<IWebSocketClient> _webSocketClient;
    Injected<ModalFactory> _modalFactory;

    // Exactly one of these two is active once Refresh has finished: the first with nothing linked,
    // the second with at least one service.
    Child<> _saveAccountState{this, "saveAccountState"};
    Child<> _savedAccountState{this, "savedAccountState"};
    Child<Text> _versionText{this, "versionText"};
    Child<Text> _languageButtonText{this, "languageButtonText"};
};

} // namespace Trelk::Core::inline Views
