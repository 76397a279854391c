/*
 * Builds links to a chain's block explorer from the metadata the wallet kit gives, and limits
 * transfer amounts to whole numbers within a maximum.
 */
#include "chain/contracts/BlockExplorer.h"

#include "platform/wallet/WalletKit.h"

namespace Trelk::Core::inline Contracts::BlockExplorer {

// A chain id of 0 or less gives no link, while a positive one whose metadata lists no explorer
// throws, so callers must handle both. The first explorer listed is used.
Task<std::optional<std::string>> GetExplorerURL(Wallets::WalletKit& kit, BigInteger chainId) {
    if (chainId.Sign() <= 0) {
        co_return std::nullopt;
    }
    const Wallets::ChainMetadata metadata = co_await kit.GetChainMetadata(chainId);
    if (metadata.Explorers.empty()) {
        throw std::runtime_error(fmt::format("Chain {} lists no block explorer", chainId.ToString()));
    }
    co_return metadata.Explorers.front().Url;
}

Task<std::optional<std::string>> GetTransactionUrl(Wallets::WalletKit& kit, BigInteger chainId,
                                                   std::string transactionHash) {
    // Without a hash there is no page to show: a bare "/tx/" would only lead to an error page.
    if (transactionHash.empty()) {
        co_return std::nullopt;
    }
    const auto explorer = co_await GetExplorerURL(kit, std::move(chainId));
    if (!explorer) {
        co_return std::nullopt;
    }
    co_return *explorer + "/tx/" + transactionHash;
}

} // namespace Trelk::Core::inline Contracts::BlockExplorer

namespace Trelk::Core::inline Contracts::EthUtils {

// Rounds down after capping, so the result never exceeds the maximum: with a maximum of 10.7, an
// amount of 12.3 gives 10, 3.9 gives 3 and -2 gives 0. With a maximum of 0.5 the result is 0.
double ValidateInputForTransfer(double maximum, double amount) {
    if (maximum < 0) {
        throw std::invalid_argument("The largest amount to transfer is below 0");
    }
    if (amount < 0) {
        return 0;
    }
    return std::floor(std::min(amount, maximum));
}

} // namespace Trelk::Core::inline Contracts::EthUtils
