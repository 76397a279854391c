#pragma once

#include "economy/models/VaultModels.h"
#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Converter {
class AccountConverter;
class VaultDefinitionConverter;
class VaultItemConverter;
class VaultUpgradePerkConverter;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The vault's slots and their operations. The server fills the slots; every answer is merged into the held ones.
class VaultClient : public Owner {
public:
    VaultClient(IGraphQLClient& graphQL, const VaultItemConverter& itemConverter,
                const AccountConverter& accountConverter, const VaultDefinitionConverter& definitionConverter,
                const VaultUpgradePerkConverter& perkConverter, AccountModel& account, VaultDefinitionModel& definition,
                VaultModel& vault);

    static std::string VaultAccountFragments();
    VaultModel& UpdateVaultFromResponse(const Json& account);

    Task<VaultModel*> GetVault();
    Task<> FetchVault();
    Task<> FetchVaultConfiguration();
    Task<> UnlockVault(std::string symbol);
    /// The slots first, then the account, as the answer has them after the claim.
    Task<> ClaimResources();
    /// What reaching that level of the vault brings.
    Task<std::vector<VaultUpgradePerkModel>> GetUpgradePerks(int vaultUpgradeLevel);

private:
    IGraphQLClient& _graphQL;
    const VaultItemConverter& _itemConverter;
    const AccountConverter& _accountConverter;
    const VaultDefinitionConverter& _definitionConverter;
    const VaultUpgradePerkConverter& _perkConverter;
    AccountModel& _account;
    VaultDefinitionModel& _definition;
    VaultModel& _vault;
};

} // namespace Trelk::Core::inline Clients
