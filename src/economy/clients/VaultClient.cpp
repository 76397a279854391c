/*
 * Reads and changes the vault over GraphQL and keeps the shared vault, definition and account
 * models up to date. Answers that contain vault slots pass through UpdateVaultFromResponse, so
 * reading, unlocking and claiming update the slots in the same way. Upgrade perks are the
 * exception: they are converted and handed to the caller, and no model is touched.
 */
#include "economy/clients/VaultClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "economy/converters/VaultConverters.h"
#include "state/converters/AccountConverter.h"
#include "state/dtos/AccountDTO.h"
#include "state/dtos/Required.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Clients {

VaultClient::VaultClient(IGraphQLClient& graphQL, const VaultItemConverter& itemConverter,
                         const AccountConverter& accountConverter, const VaultDefinitionConverter& definitionConverter,
                         const VaultUpgradePerkConverter& perkConverter, AccountModel& account,
                         VaultDefinitionModel& definition, VaultModel& vault)
    : _graphQL(graphQL),
      _itemConverter(itemConverter),
      _accountConverter(accountConverter),
      _definitionConverter(definitionConverter),
      _perkConverter(perkConverter),
      _account(account),
      _definition(definition),
      _vault(vault) {}

// For callers that build their own account query: selecting this fragment supplies the "vaults"
// field that UpdateVaultFromResponse reads.
std::string VaultClient::VaultAccountFragments() {
    return Fragments::AccountVaults;
}

// Expects the account object itself, not the whole answer. The slots are gathered in a temporary
// model first, so if a record fails to convert, the held vault is left as it was.
VaultModel& VaultClient::UpdateVaultFromResponse(const Json& account) {
    VaultModel fresh;
    for (const auto& record : RequiredRecord<std::vector<VaultItemDTO>>(account, "vaults")) {
        fresh.Items.Add(_itemConverter.Convert(record));
    }
    _vault.UpdateFrom(fresh);
    return _vault;
}

// The pointer leads to the shared vault model, not to a snapshot: the caller does not own it, and
// later updates show through it.
Task<VaultModel*> VaultClient::GetVault() {
    const Json answer =
        co_await _graphQL.FetchResilient("query Vaults { account { " + Fragments::AccountVaults + " } }");
    co_return &UpdateVaultFromResponse(answer.Get("account"));
}

Task<> VaultClient::FetchVault() {
    co_await GetVault();
}

// Fills the definition model, which is separate from the account's own slots; just the symbols are
// requested.
Task<> VaultClient::FetchVaultConfiguration() {
    const Json answer = co_await _graphQL.Fetch("query VaultConfiguration { vaultConfiguration { symbol } }");
    const auto records = RequiredRecord<std::vector<VaultItemDefinitionDTO>>(answer, "vaultConfiguration");
    _definition.UpdateFrom(*_definitionConverter.Convert(records));
}

// The mutation returns the account's slots as they are after the unlock, so no second query is
// needed to refresh them.
Task<> VaultClient::UnlockVault(std::string symbol) {
    const Json answer = co_await _graphQL.Fetch("mutation UnlockVault($symbol: String!) { unlockVault(symbol: $symbol) "
                                                "{ account { " +
                                                    Fragments::AccountVaults + " } } }",
                                                Json::Object({{"symbol", symbol}}));
    UpdateVaultFromResponse(answer.Get("unlockVault").Get("account"));
}

Task<> VaultClient::ClaimResources() {
    const Json answer =
        co_await _graphQL.Fetch("mutation ClaimVault { claimVault { account { " + Fragments::AccountQueryFragments +
                                " " + Fragments::AccountVaults + " } } }");
    const Json& account = answer.Get("claimVault").Get("account");
    // The account is parsed before either model is written, so a parsing error leaves both the
    // slots and the account unchanged.
    const auto record = FromJson<AccountDTO>(account);
    UpdateVaultFromResponse(account);
    _account.UpdateFrom(*_accountConverter.Convert(record));
}

Task<std::vector<VaultUpgradePerkModel>> VaultClient::GetUpgradePerks(int vaultUpgradeLevel) {
    const Json answer = co_await _graphQL.Fetch(
        "query VaultUpgrade($vaultLevel: Int!) { vaultUpgrade(vaultLevel: $vaultLevel) { upgradePerks { symbol "
        "capacity addedCapacity } } }",
        Json::Object({{"vaultLevel", vaultUpgradeLevel}}));
    co_return _perkConverter.Convert(RequiredRecord<VaultUpgradeQueryResultDTO>(answer, "vaultUpgrade"));
}

} // namespace Trelk::Core::inline Clients
