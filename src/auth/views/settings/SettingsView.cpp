/*
 * Fills the settings modal and carries out its commands. Each time it is enabled, it asks the
 * wallet controller which services are linked and shows one of two account blocks; linking
 * something from here repeats that. Signing out and deletion go through the controllers, while the
 * chosen language is applied to the texts and stored in the preferences.
 */
#include "auth/views/settings/SettingsView.h"

#include "app/clients/DataPersistingClient.h"
#include "app/utils/DeviceUtils.h"
#include "app/utils/Loader.h"
#include "auth/controllers/AuthController.h"
#include "auth/controllers/WalletController.h"
#include "auth/factories/AuthModals.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/IWebSocketClient.h"
#include "platform/localisation/Texts.h"
#include "state/controllers/AccountController.h"

namespace Trelk::Core::inline Views {
namespace {

// Keyed by locale code. A newly added locale needs an entry here, or the button keeps its former
// caption.
const std::map<std::string, std::string> LanguageNames{{"en", "English"}, {"de", "Deutsch"}};

} // namespace

HALVORA_COMPONENT(SettingsView, SwitchLanguage, OpenAccountWalletModal, OnConnectClicked, OpenEmailPrompt, Logout,
                  OpenDeleteAccountModal, Close);

void SettingsView::Awake() {
    _versionText->SetPlainText(GetVersionString(*_device, *_build));
}

void SettingsView::OnEnable() {
    Refresh();
    UpdateLanguageButtonText(Texts::Locale().Value());
}

Task<> SettingsView::Refresh() {
    const LinkedServicesModel services = co_await WithLoadingStatus(_walletController->GetLinkedServices());
    _saveAccountState->SetActive(!services.HasAnyServiceLinked());
    _savedAccountState->SetActive(services.HasAnyServiceLinked());
    GetNode().RebuildLayout();
}

void SettingsView::SwitchLanguage() {
    const auto& locales = Texts::AvailableLocales();
    // Takes the locale after the current one and wraps at the end: with three locales, index 2
    // gives (2 + 1) % 3 = 0. The list must not be empty, as its size is the divisor.
    const auto localeIndex = std::ranges::find(locales, Texts::Locale().Value()) - locales.begin();
    const std::string& next = locales[(localeIndex + 1) % std::ssize(locales)];
    Texts::Select(next);
    UpdateLanguageButtonText(next);
    _preferences->SetString(DataPersistingConfig::SelectedLocale, next);
}

void SettingsView::UpdateLanguageButtonText(const std::string& code) {
    if (const auto name = LanguageNames.find(code); name != LanguageNames.end()) {
        _languageButtonText->SetText(name->second);
    }
}

void SettingsView::OpenAccountWalletModal() {
    CreateAccountWalletModal(*_modalFactory);
}

void SettingsView::OnConnectClicked() {
    CreateLinkWalletModal(*_modalFactory, Life().Guard([this](const std::string&) { Refresh(); }), {});
}

void SettingsView::OpenEmailPrompt() {
    EmailUtils::SendFeedbackEmail(*_device, *_links, _authUserModel->UID.Value(), GetVersionString(*_device, *_build));
}

void SettingsView::Logout() {
    _accountController->Logout(Life().Guard([this] { Close(); }));
}

void SettingsView::OpenDeleteAccountModal() {
    // The answer may come after this modal has been closed, and must still sign the player out.
    CreateDeleteAccountModalView(*_modalFactory,
                                 [this, keptAlive = KeepAlive()](bool deleted) { OnAccountDeletionCallback(deleted); });
}

void SettingsView::OnAccountDeletionCallback(bool deleted) {
    if (deleted) {
        // Close destroys the view, and the two calls after it still use its members; the reference
        // kept by the deletion callback makes that possible.
        Close();
        _authController->Logout();
        _webSocketClient->Disconnect();
    }
}

} // namespace Trelk::Core::inline Views
