/*
 * Turns announcements of the authentication state into a running session. `Listen` starts the
 * wrapper and subscribes; each announcement updates the user model and then goes to `OnLogin` or
 * `OnLogout`. The first puts the token on both transports and loads the main scene, the second
 * takes all of it back. When a transport has a request refused, it comes here through
 * `RenewAccessToken` before the repeat.
 */
#include "auth/controllers/AuthController.h"

#include "app/controllers/SceneController.h"
#include "app/utils/StringExtensions.h"
#include "app/utils/Utils.h"
#include "auth/clients/IFirebaseAuthWrapper.h"
#include "auth/clients/ISignInAnalytics.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "auth/models/AuthUserModel.h"
#include "backend/clients/ApiClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "backend/clients/IGraphQLClient.h"
#include "platform/kits/CrashReporter.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Trelk::Core::inline Controllers {

AuthController::AuthController(IFirebaseAuthWrapper& auth, IGraphQLClient& graphQL, AuthUserModel& user,
                               ISignInAnalytics& analytics, SceneController& scenes, ApiClient& api,
                               BlockchainAccountService& accounts, ApiTokenProvider& tokenProvider,
                               ICrashReporter& crashReporter, Preferences& preferences)
    : _auth(auth),
      _graphQL(graphQL),
      _user(user),
      _analytics(analytics),
      _scenes(scenes),
      _api(api),
      _accounts(accounts),
      _tokenProvider(tokenProvider),
      _crashReporter(crashReporter),
      _preferences(preferences) {}

void AuthController::Initialize() {
    // Not awaited: the subscriptions are made later, when the wrapper has finished its own start.
    Listen();
}

void AuthController::Dispose() {
    // The three subscriptions made in Listen hang on this lifetime, so one call ends them.
    _listening.End();
}

Task<> AuthController::UserFirstLogin() {
    co_await _accounts.FirstLogin();
    // Reached only when the guest sign-in has succeeded, so failed attempts are not counted.
    TrackLogin("anonymous");
}

void AuthController::Logout() {
    _auth.SignOut();
}

Task<> AuthController::DisconnectWallet() {
    return _accounts.Disconnect();
}

void AuthController::HandleConnectedWallet(const Wallets::WalletOptions& options) {
    _user.SetUsedAuthProvider(options.InApp.Provider);
    _user.SetEmail(options.InApp.Email);
}

std::string AuthController::GetAccountPath() {
    return DataPath("account.json");
}

void AuthController::DeleteLocalAccount() {
    Files::Delete(GetAccountPath());
}

Task<> AuthController::Listen() {
    // Without the service, nothing is heard of the session in this run; the failure is logged once.
    const Task<> started = LogExceptionIfFaulted(_auth.Initialize());
    // Waits without throwing; the outcome is looked at below, since nobody awaits Listen and could
    // catch an error.
    co_await WhenDone(started);
    if (!started.IsSucceeded()) {
        co_return;
    }
    _auth.OnAuthStateChanged(_listening, [this](const std::optional<User>& user) { HandleAuthStateChanged(user); });
    // A refused token may be far from its expiry, when it was damaged on the way; the repeat needs a new one.
    _api.OnUnauthorizedAccessRetry.Subscribe(_listening, [this] { return RenewAccessToken(); });
    _graphQL.OnBeforeQueryRetry.Subscribe(_listening, [this] { return RenewAccessToken(); });
}

void AuthController::TrackLogin(const std::string& method) {
    _analytics.TrackLogin(method);
}

void AuthController::HandleAuthStateChanged(const std::optional<User>& user) {
    _user.UpdateFrom(user);
    if (user) {
        OnLogin(*user);
    } else {
        OnLogout();
    }
}

// Takes the user by value, because the coroutine goes on after the event that passed a reference
// has returned. It runs again whenever the same user is announced again, as after a renewal.
Task<> AuthController::OnLogin(User user) {
    _analytics.SetUserId(user.UID);
    _crashReporter.ConfigureScope([&](CrashReportScope& scope) { scope.User = CrashReportUser{.Id = user.UID}; });
    Log::Info("OnLogin [UID]: {}", user.UID);
    // The token has to be in place before the main scene loads, so that the scene's requests can
    // carry it.
    if (co_await HandleAccessToken(user.AccessToken)) {
        _scenes.LoadScene(GameScene::MainScene, true);
    }
}

Task<> AuthController::OnLogout() {
    // Both tokens are cleared before the first wait, so that no request made meanwhile goes out in
    // the old user's name.
    _graphQL.ClearHeaders();
    _tokenProvider.ClearToken();
    co_await _accounts.Disconnect();
    DeleteLocalAccount();
    _preferences.DeleteAll();
    // Being signed out in another scene, such as the login scene itself, moves nobody.
    if (_scenes.ActiveSceneName() == GameScene::MainScene) {
        _scenes.LoadScene(GameScene::LoginScene, false);
    }
}

Task<> AuthController::RenewAccessToken() {
    // The renewal also announces the user, which leads to OnLogin; the token is set here as well,
    // so that it is in place when the waiting request is repeated.
    co_await HandleAccessToken(co_await _auth.RenewIdToken());
}

Task<bool> AuthController::HandleAccessToken(std::string accessToken) {
    // Without a token the session is of no use: signing out leads to OnLogout, which cleans up.
    if (accessToken.empty()) {
        co_await _auth.SignOut();
        co_return false;
    }
    const std::string token = ToJWTString(accessToken);
    // The GraphQL header needs the "Bearer " prefix written out, while the provider gets the bare
    // token.
    _graphQL.AddHeader({"Authorization", "Bearer " + token});
    _tokenProvider.SetToken(token);
    co_return true;
}

} // namespace Trelk::Core::inline Controllers
