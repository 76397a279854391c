#pragma once

#include "platform/async/Task.h"
#include "platform/numerics/BigInteger.h"
#include "platform/wallet/Contract.h"

namespace Trelk::Core::inline Contracts {

using Wallets::TransactionReceipt;
using WalletHandle = std::shared_ptr<Wallets::IWallet>;

/// The ERC-20 token of one resource. Amounts going out are whole tokens; balances coming back are raw units.
class IChainToken {
public:
    virtual ~IChainToken() = default;

    virtual Task<BigInteger> BalanceOf(std::string address) = 0;
    virtual Task<TransactionReceipt> Transfer(WalletHandle wallet, std::string address, double amount) = 0;
    virtual Task<TransactionReceipt> Approve(WalletHandle wallet, std::string spender, double amount) = 0;
    virtual const std::string& IconUrl() const = 0;
    /// The contract's address.
    virtual const std::string& Contract() const = 0;
    virtual const std::string& Symbol() const = 0;
    virtual const BigInteger& ChainId() const = 0;

    virtual bool Equals(const IChainToken& other) const = 0;
};

/// The contract that takes the deposits of players' wallets.
class IChainEscrow {
public:
    virtual ~IChainEscrow() = default;

    virtual Task<TransactionReceipt> Deposit(WalletHandle wallet, std::string token, double amount) = 0;
    virtual Task<TransactionReceipt> Withdraw(WalletHandle wallet, std::string user, std::string token,
                                              double amount) = 0;
    virtual Task<BigInteger> GetUserDeposit(std::string user, std::string token) = 0;
    virtual const Wallets::Contract& Contract() const = 0;
    virtual const std::string& ContractAddress() const = 0;
    virtual const BigInteger& ChainId() const = 0;

    virtual bool Equals(const IChainEscrow& other) const = 0;
};

/// Builds the token wrappers of the backend's mapping.
class ITokenFactory {
public:
    virtual ~ITokenFactory() = default;
    virtual Task<std::shared_ptr<IChainToken>> Create(std::string contractAddress, std::string symbol,
                                                      std::string iconUrl, BigInteger chainId, std::string abi) = 0;
};

} // namespace Trelk::Core::inline Contracts
