#pragma once

#include "platform/async/Task.h"
#include "platform/numerics/BigInteger.h"

namespace Trelk::Wallets {
class WalletKit;
}

/// Links to the chain's block explorer. A chain id of 0 or less has none, and asks nothing.
namespace Trelk::Core::inline Contracts::BlockExplorer {

/// The address of the chain's first explorer; raises when the kit does not know the chain or it lists none.
Task<std::optional<std::string>> GetExplorerURL(Wallets::WalletKit& kit, BigInteger chainId);
/// The explorer's page of a transaction. None for no hash either.
Task<std::optional<std::string>> GetTransactionUrl(Wallets::WalletKit& kit, BigInteger chainId,
                                                   std::string transactionHash);

} // namespace Trelk::Core::inline Contracts::BlockExplorer

namespace Trelk::Core::inline Contracts::EthUtils {

/// The amount clamped into [0, maximum] and rounded down; raises `std::invalid_argument` for a maximum below 0.
double ValidateInputForTransfer(double maximum, double amount);

} // namespace Trelk::Core::inline Contracts::EthUtils
