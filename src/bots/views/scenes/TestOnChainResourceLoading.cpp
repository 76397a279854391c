#include "bots/views/scenes/TestOnChainResourceLoading.h"

#include "app/models/Configurations.h"
#include "platform/wallet/ChainClient.h"
#include "platform/wallet/Contract.h"

namespace Trelk::Core::inline Views {
namespace {

/// What the scene needs of a resource token's interface.
constexpr auto TokenInterface =
    R"([{"type":"function","name":"balanceOf","stateMutability":"view",)"
    R"("inputs":[{"name":"account","type":"address"}],"outputs":[{"name":"","type":"uint256"}]}])";

} // namespace

HALVORA_COMPONENT(TestOnChainResourceLoading);

void TestOnChainResourceLoading::Start() {
    Run();
}

Task<> TestOnChainResourceLoading::Run() {
    Log::Info("Starting test...");
    const BigInteger chainId(TestNetworkChainId);
    Wallets::WalletTransport transport(_http, "");
    Wallets::ChainClient chain(transport, _node->empty() ? _endpoints.Http + "/test-network" : *_node);
    std::vector<Task<BigInteger>> reads;
    for (const auto& address : *_contracts) {
        const Wallets::Contract token(chain, address, chainId, TokenInterface);
        reads.push_back(token.Read<BigInteger>("balanceOf", {*_wallet}));
    }
    co_await WhenAll({reads.begin(), reads.end()});
    for (const auto& read : reads) {
        Log::Info("task status: {}", read.IsSucceeded() ? "Succeeded" : "Faulted");
        Log::Info("task value: {}", read.Result().ToString());
    }
    Log::Info("DONE");
}

} // namespace Trelk::Core::inline Views
