/*
 * Passes the player's vault actions to the client and decides where a failure goes: to the caller,
 * to a shown message or to the log.
 */
#include "economy/controllers/VaultController.h"

#include "app/utils/Loader.h"
#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "economy/clients/VaultClient.h"

namespace Trelk::Core::inline Controllers {

// The loading status wraps only the client's call; the error handler and the log sit outside it.
Task<> VaultController::UnlockVault(std::string symbol) {
    co_await LogExceptionIfFaulted(WithErrorHandler(WithLoadingStatus(_client.UnlockVault(std::move(symbol))),
                                                    _errors->WithMessage("Unable to upgrade vault").Create()));
}

Task<> VaultController::ClaimResources() {
    co_await _client.ClaimResources();
}

Task<std::vector<VaultUpgradePerkModel>> VaultController::GetVaultUpgradePerks(int vaultLevel) {
    co_return co_await _client.GetUpgradePerks(vaultLevel);
}

void VaultController::FetchVault() {
    // The task is dropped here, so the log is where a failure shows.
    LogExceptionIfFaulted(WithLoadingStatus(_client.FetchVault()));
}

} // namespace Trelk::Core::inline Controllers
