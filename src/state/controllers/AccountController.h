#pragma once

#include "backend/clients/IWebSocketMessageHandler.h"
#include "platform/di/Container.h"

namespace Trelk::Core::inline Clients {
class AccountClient;
class IWebSocketClient;
class UserActionsBatchClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline DTOs {
struct UserActionsBatchResponseDTO;
} // namespace Trelk::Core::inline DTOs

namespace Trelk::Core::inline Models {
class AccountModel;
class GameResourcesMetadataModel;
class ISignedInUser;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

class IAccountModals;
class IAccountSignOut;

/// Keeps the account in step with the server, and lets the player leave it.
/// A batch reply or a push from before the player's latest action is ignored, so that nothing jumps back.
class AccountController : public IWebSocketMessageHandler, public IInitializable, public Owner {
public:
    static constexpr auto LogoutConfirmationHeaderKey = "logout_header";
    static constexpr auto LogoutConfirmationMessageKey = "logout_confirmation";
    static constexpr auto AnonymousLogoutConfirmationHeaderKey = "logout_anonim_header";
    static constexpr auto AnonymousLogoutConfirmationMessageKey = "logout_anonim_confirmation";

    AccountController(const ISignedInUser& user, IAccountModals& modals, IWebSocketClient& socket,
                      AccountClient& client, AccountModel& account, UserActionsBatchClient& uploader,
                      const GameResourcesMetadataModel& resources, IAccountSignOut& signOut);

    void Initialize() override;

    SocketMessageType MessageType() const override { return SocketMessageType::RESOURCE_BALANCE_UPDATE; }
    Task<> HandleMessage(Json data) override;
    void UpdateAccountFromResponse(const UserActionsBatchResponseDTO& response);

    /// Uploads the queued actions, whose reply brings the account; with none it fetches the account.
    Task<> RequestAccountUpdate();
    Task<> RequestResourcesBalanceUpdate();

    /// Ends when the question is on screen. `onLogout` runs after the player has confirmed.
    Task<> Logout(std::function<void()> onLogout = {});
    void OnLogoutConfirmed();
    /// Whether the account was marked for deletion.
    Task<bool> DeleteAccount();

private:
    bool TryAcceptStateOf(int64_t epochTimeMs);
    /// An anonymous sign-in that has linked a wallet or an account can come back to its town: it is no guest.
    Task<bool> IsUnsavedGuest();

    const ISignedInUser& _user;
    IAccountModals& _modals;
    IWebSocketClient& _socket;
    AccountClient& _client;
    AccountModel& _account;
    UserActionsBatchClient& _uploader;
    const GameResourcesMetadataModel& _resources;
    IAccountSignOut& _signOut;
};

} // namespace Trelk::Core::inline Controllers
