#pragma once

#include "auth/models/User.h"
#include "platform/async/Task.h"
#include "platform/di/Container.h"

namespace Trelk {
class ICrashReporter;
class Preferences;
namespace Wallets {
struct WalletOptions;
}
} // namespace Trelk

namespace Trelk::Core::inline Clients {
class ApiClient;
class ApiTokenProvider;
class ISignInAnalytics;
class IFirebaseAuthWrapper;
class IGraphQLClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Models {
class AuthUserModel;
}

namespace Trelk::Core::inline Controllers {

class BlockchainAccountService;
class SceneController;

/// Turns the authentication state into the session: the token on both transports, and the scene that goes with it.
class AuthController : public Owner, public IInitializable, public IDisposable {
public:
    AuthController(IFirebaseAuthWrapper& auth, IGraphQLClient& graphQL, AuthUserModel& user,
                   ISignInAnalytics& analytics, SceneController& scenes, ApiClient& api,
                   BlockchainAccountService& accounts, ApiTokenProvider& tokenProvider, ICrashReporter& crashReporter,
                   Preferences& preferences);

    void Initialize() override;
    void Dispose() override;

    /// Signs a new player in as a guest.
    Task<> UserFirstLogin();
    /// Everything else that leaving involves follows from the change of state.
    void Logout();
    Task<> DisconnectWallet();
    void HandleConnectedWallet(const Wallets::WalletOptions& options);

    static std::string GetAccountPath();
    static void DeleteLocalAccount();

private:
    Task<> Listen();
    void TrackLogin(const std::string& method);
    void HandleAuthStateChanged(const std::optional<User>& user);
    Task<> OnLogin(User user);
    Task<> OnLogout();
    Task<> RenewAccessToken();
    /// False when there was no token, and the user has been signed out.
    Task<bool> HandleAccessToken(std::string accessToken);

    IFirebaseAuthWrapper& _auth;
    IGraphQLClient& _graphQL;
    AuthUserModel& _user;
    ISignInAnalytics& _analytics;
    SceneController& _scenes;
    ApiClient& _api;
    BlockchainAccountService& _accounts;
    ApiTokenProvider& _tokenProvider;
    ICrashReporter& _crashReporter;
    Preferences& _preferences;
    Lifetime _listening{Life()};
};

} // namespace Trelk::Core::inline Controllers
