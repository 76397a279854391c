#pragma once

#include "platform/wallet/Abi.h"
#include "platform/wallet/ChainClient.h"

namespace Trelk::Wallets {

/// A handle on a deployed contract, from `WalletKit::GetContract`. Its tasks do not depend on the handle.
/// An unknown function, or arguments that do not fit it, raise `std::invalid_argument`.
class Contract {
public:
    Contract(ChainClient& chain, std::string_view address, BigInteger chainId, std::string_view abi);

    /// Calls a view function and returns its first result: `Read<BigInteger>("balanceOf", {owner})`.
    template <class T>
    Task<T> Read(std::string_view function, const AbiValues& arguments) const {
        return FirstResult<T>(Find(function), _chain->Call(_chainId, CallOf(function, arguments)));
    }

    /// Has the wallet sign the call, and waits until it is mined. A rejection or a revert raises `WalletException`.
    Task<TransactionReceipt> Write(std::shared_ptr<IWallet> wallet, std::string_view function,
                                   const AbiValues& arguments) const;

private:
    template <class T>
    static Task<T> FirstResult(AbiFunction function, Task<Bytes> result) {
        co_return std::get<T>(function.DecodeResult(co_await result).at(0));
    }

    const AbiFunction& Find(std::string_view function) const;
    ContractCall CallOf(std::string_view function, const AbiValues& arguments) const;

    ChainClient* _chain;
    Crypto::Address _address;
    BigInteger _chainId;
    std::vector<AbiFunction> _functions;
};

} // namespace Trelk::Wallets
