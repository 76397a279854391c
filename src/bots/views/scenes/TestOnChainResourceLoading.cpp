/*
 * Creates one token wrapper per configured contract, starts a balance read on each for the same
 * wallet, waits for them together and logs how each ended. Start launches the run without waiting
 * for it, so the results appear only in the log.
 */
#include "bots/views/scenes/TestOnChainResourceLoading.h"

#include "app/models/Configurations.h"
#include "chain/contracts/Contracts.h"
#include "platform/wallet/ChainClient.h"
#include "platform/wallet/Contract.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(TestOnChainResourceLoading);

void TestOnChainResourceLoading::Start() {
    Run();
}

Task<> TestOnChainResourceLoading::Run() {
    Log::Info("Starting test...");
    const BigInteger chainId(TestNetworkChainId);
    Wallets::WalletTransport transport(_http, "");
    Wallets::ChainClient chain(transport, _node->empty() ? _endpoints.Http + "/test-network" : *_node);
    // The game's own token wrapper over each contract, so that the scene reads balances as the game does.
    std::vector<ERC20Token> tokens;
    tokens.reserve(_contracts->size());
    for (const auto& address : *_contracts) {
        tokens.emplace_back(chainId, address, ABI::TRELK_RESOURCE_TOKEN,
                            Wallets::Contract(chain, address, chainId, ABI::TRELK_RESOURCE_TOKEN));
    }
    // Reads start only once the token vector is complete, so its elements stay in place while the
    // reads run. With two contracts, both reads are started before either is awaited.
    std::vector<Task<BigInteger>> reads;
    reads.reserve(tokens.size());
    for (auto& token : tokens) {
        reads.push_back(token.BalanceOf(*_wallet));
    }
    co_await WhenAll({reads.begin(), reads.end()});
    for (const auto& read : reads) {
        Log::Info("task status: {}", read.IsSucceeded() ? "Succeeded" : "Faulted");
        Log::Info("task value: {}", read.Result().ToString());
    }
    Log::Info("DONE");
}

} // namespace Trelk::Core::inline Views
