#pragma once

#include "economy/models/VaultModels.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {
class VaultClient;
}

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
}

namespace Trelk::Core::inline Controllers {

/// What the player does with the vault.
class VaultController : public Owner {
public:
    VaultController(VaultClient& client, std::shared_ptr<ErrorHandlerBuilder> errors)
        : _client(client), _errors(std::move(errors)) {}

    /// Under the busy overlay; a refusal is shown, and also fails the task.
    Task<> UnlockVault(std::string symbol);
    Task<> ClaimResources();
    Task<std::vector<VaultUpgradePerkModel>> GetVaultUpgradePerks(int vaultLevel);
    /// Reloads the slots, for nobody to wait on.
    void FetchVault();

private:
    VaultClient& _client;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
};

} // namespace Trelk::Core::inline Controllers
