/*
 * Answers an account's on-chain balances from its primary wallet, and gives a resource's token
 * address and icon from its symbol.
 */
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"
#include "sandbox/wallets/AccountWallets.h"

namespace Trelk::Sandbox {
namespace {

std::vector<Resource> Holdings(const Context& player) {
    const Ledger ledger(player);
    const auto* wallet = FindBy(player.Own<AccountWallets>().Wallets, &Wallet::Primary, true);
    std::vector<Resource> holdings;
    for (const auto& symbol : ledger.Symbols()) {
        // Without a primary wallet, each symbol is still listed with an amount of 0, so the client
        // gets the same rows either way. Balances are kept in the ledger's units and are converted
        // to tokens here.
        holdings.push_back({symbol, wallet ? Ledger::ToTokens(ledger.BalanceOf(symbol, wallet->Address)) : 0});
    }
    return holdings;
}

const std::string& SymbolOf(const Call& call) {
    return call.Parent.At("symbol").AsString();
}

void Install(Registry& registry) {
    registry.Field("Account", "resourcesOnChain", Holdings);
    registry.Field("ResourceMetadata", "contractAddress",
                   [](const Call& call) { return Ledger::TokenAddress(SymbolOf(call)); });
    registry.Field("ResourceMetadata", "iconUrl",
                   [](const Call& call) { return fmt::format("builtin://icons/{}", ToLower(SymbolOf(call))); });
}

const Feature OnChainHoldings(Install);

} // namespace
} // namespace Trelk::Sandbox
