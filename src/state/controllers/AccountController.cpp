/*
 * Applies account state that arrives by two routes, the replies to uploaded action batches and the
 * balance pushes, and runs the player's log-out and account deletion. Both routes pass through
 * TryAcceptStateOf, which compares the time of the incoming state with the one kept in the account
 * model. Initialize has to run before batch replies are heard. Log-out has two stages: a question
 * is shown first, and its confirmation closes the modals, signs out and disconnects the socket.
 */
#include "state/controllers/AccountController.h"

#include "app/utils/Localization.h"
#include "backend/clients/IWebSocketClient.h"
#include "backend/clients/UserActionsBatchClient.h"
#include "backend/utils/CollectionDiff.h"
#include "platform/async/Frame.h"
#include "state/clients/AccountClient.h"
#include "state/controllers/IAccountModals.h"
#include "state/controllers/IAccountSignOut.h"
#include "state/dtos/AccountDTO.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"
#include "state/models/GameResourcesMetadataModel.h"
#include "state/models/ISignedInUser.h"

namespace Trelk::Core::inline Controllers {

namespace {

// An absent account and a JSON null both give an empty result, which the caller takes as nothing
// to update.
std::optional<AccountDTO> ReadBatchAccount(const UserActionsBatchResponseDataDTO& data) {
    if (!data.Account) {
        return std::nullopt;
    }
    try {
        return FromJson<std::optional<AccountDTO>>(*data.Account);
    } catch (const JsonException& error) {
        // The path is added from the inside out, so that the error points to the account within
        // the data of the whole reply.
        throw error.Within("account").Within("data");
    }
}

} // namespace

AccountController::AccountController(const ISignedInUser& user, IAccountModals& modals, IWebSocketClient& socket,
                                     AccountClient& client, AccountModel& account, UserActionsBatchClient& uploader,
                                     const GameResourcesMetadataModel& resources, IAccountSignOut& signOut)
    : _user(user),
      _modals(modals),
      _socket(socket),
      _client(client),
      _account(account),
      _uploader(uploader),
      _resources(resources),
      _signOut(signOut) {}

void AccountController::Initialize() {
    _uploader.OnResponse.Subscribe(Life(), [this](const auto& response) { UpdateAccountFromResponse(response); });
}

// Accepting a state also moves the stored time, so call this once per state and only when it is
// about to be applied. With 1000 stored, 999 is refused, 1000 is accepted, and 1500 is accepted
// and becomes the new mark. Zero and negative times are refused.
bool AccountController::TryAcceptStateOf(int64_t epochTimeMs) {
    if (epochTimeMs <= 0 || epochTimeMs < _account.LastUserActionEpochTimeMs) {
        return false;
    }
    _account.LastUserActionEpochTimeMs = epochTimeMs;
    return true;
}

void AccountController::UpdateAccountFromResponse(const UserActionsBatchResponseDTO& response) {
    if (!response.Data) {
        return;
    }
    // Read before anything changes, so that an unreadable account fails the batch as the rest of the reply would.
    const auto account = ReadBatchAccount(*response.Data);
    // The time is tested first, so a reply that carries no account still moves the mark forward
    // and shuts out older pushes.
    if (TryAcceptStateOf(response.Data->UpdatedAt) && account) {
        _client.UpdateAccountFromAccountDTO(*account);
    }
}

Task<> AccountController::HandleMessage(Json data) {
    const auto push = Required(FromJson<std::optional<ResourceBalanceUpdateDTO>>(data), "data");
    // The balances replace the account's whole list, so one made-up symbol would show a resource that does not
    // exist and hide the one that it stands for.
    for (const auto& balance : push.Balances) {
        if (!_resources.TryGetResourceMetadata(balance.Symbol)) {
            throw JsonException(fmt::format("No resource is called \"{}\"", balance.Symbol), "balances");
        }
    }
    // Emptiness is tested first: a push without balances neither wipes the resource list nor moves
    // the stored time.
    if (!push.Balances.empty() && TryAcceptStateOf(push.LastUserActionAt)) {
        CollectionDiff::ApplyDiff(_account.Resources, MakeResources(push.Balances));
    }
    co_return;
}

Task<> AccountController::RequestAccountUpdate() {
    // After a flush the account comes in through the OnResponse subscription, not through the
    // returned task.
    return _uploader.HasSomethingToSend() ? _uploader.FlushAsync() : WithLoadingStatus(_client.FetchAndUpdateAccount());
}

Task<> AccountController::RequestResourcesBalanceUpdate() {
    return _client.FetchResourcesBalance();
}

Task<> AccountController::Logout(std::function<void()> onLogout) {
    using Localization::GetLocalizedString;

    const bool isGuest = co_await IsUnsavedGuest();
    AccountQuestion question;
    question.Body = GetLocalizedString(isGuest ? AnonymousLogoutConfirmationMessageKey : LogoutConfirmationMessageKey);
    question.Yes = GetLocalizedString("YES");
    question.No = GetLocalizedString("NO");
    question.Header = GetLocalizedString(isGuest ? AnonymousLogoutConfirmationHeaderKey : LogoutConfirmationHeaderKey);
    co_await _modals.Ask(std::move(question), Life().Guard([this, onLogout] {
        _modals.CloseAllModals();
        OnLogoutConfirmed();
        if (onLogout) {
            onLogout();
        }
    }));
}

// A player who is not anonymous is answered at once, without asking for the linked services.
Task<bool> AccountController::IsUnsavedGuest() {
    if (!_user.IsAnonymous()) {
        co_return false;
    }
    try {
        co_return !(co_await WithLoadingStatus(_signOut.HasAnyServiceLinked()));
    } catch (const std::exception& error) {
        // Unsure, the player is rather warned once too often.
        Log::Warning("The linked services could not be read: {}", error.what());
        co_return true;
    }
}

void AccountController::OnLogoutConfirmed() {
    _signOut.Logout();
    Guarded([this] { _socket.Disconnect(); });
}

// When the account is not marked, the modals stay open and the caller gets false. Signing out is
// not part of this call.
Task<bool> AccountController::DeleteAccount() {
    const bool isMarked = co_await _client.MarkAccountForDeletion();
    if (isMarked) {
        _modals.CloseAllModals();
    }
    co_return isMarked;
}

} // namespace Trelk::Core::inline Controllers
