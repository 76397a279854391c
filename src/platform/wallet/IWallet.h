#pragma once

#include "platform/async/Task.h"
#include "platform/wallet/Transaction.h"

namespace Trelk::Wallets {

/// Whatever a wallet, its service or a chain refuses. Callers tell some refusals apart by their text.
class WalletException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AccountType { PrivateKeyAccount, SmartAccount, ExternalAccount };

/// An account that can sign. Hold it for as long as you await it: its tasks end with it.
class IWallet : public Owner {
public:
    virtual AccountType Type() const = 0;
    virtual bool IsConnected() const = 0;
    virtual void Disconnect() = 0;

    /// In checksum form. This and the operations below raise `WalletException` unless the wallet is connected.
    virtual std::string GetAddress() const = 0;
    /// The EIP-191 signature of a text.
    virtual Task<std::string> PersonalSign(std::string message) = 0;
    /// Returns the transaction's hash. A wallet that asks its owner first shows them the summary.
    virtual Task<std::string> SendTransaction(BigInteger chainId, ContractCall call, std::string summary) = 0;
};

} // namespace Trelk::Wallets
