#pragma once

#include "chain/contracts/IChainToken.h"

namespace Trelk::Wallets {
class WalletKit;
}

namespace Trelk::Core::inline Constants::ABI {

/// What every resource token offers: the four functions of ERC-20 that the game calls.
extern const std::string TRELK_RESOURCE_TOKEN;
/// The contract that takes players' deposits.
extern const std::string ESCROW;

} // namespace Trelk::Core::inline Constants::ABI

namespace Trelk::Core::inline Contracts {

/// Whole tokens as the chain counts them: the fraction is dropped, then the rest is scaled by 10^18.
BigInteger ToTokenUnits(double amount);

/// A resource's ERC-20 token. Equal to another for the same chain, address and interface.
class ERC20Token : public IChainToken {
public:
    ERC20Token(BigInteger chainId, std::string contractAddress, std::string abi, Wallets::Contract contract);
    ERC20Token(BigInteger chainId, std::string contractAddress, std::string symbol, std::string iconUrl,
               std::string abi, Wallets::Contract contract);

    static Task<std::shared_ptr<IChainToken>> CreateAsync(Wallets::WalletKit& kit, BigInteger chainId,
                                                          std::string contractAddress, std::string symbol,
                                                          std::string iconUrl, std::string abi);

    Task<BigInteger> BalanceOf(std::string address) override;
    Task<TransactionReceipt> Transfer(WalletHandle wallet, std::string address, double amount) override;
    Task<TransactionReceipt> Approve(WalletHandle wallet, std::string spender, double amount) override;
    const std::string& IconUrl() const override { return _iconUrl; }
    const std::string& Contract() const override { return _contractAddress; }
    const std::string& Symbol() const override { return _symbol; }
    const BigInteger& ChainId() const override { return _chainId; }

    bool Equals(const IChainToken& other) const override;

private:
    BigInteger _chainId;
    std::string _contractAddress;
    std::string _abi;
    std::string _iconUrl;
    Wallets::Contract _contract;
    std::string _symbol;
};

/// The escrow contract. Equal to another for the same chain, address and interface.
class ChainEscrow : public IChainEscrow {
public:
    ChainEscrow(BigInteger chainId, std::string contractAddress, std::string abi, Wallets::Contract contract);

    static Task<std::shared_ptr<IChainEscrow>> CreateAsync(Wallets::WalletKit& kit, BigInteger chainId,
                                                           std::string contractAddress, std::string abi);

    Task<TransactionReceipt> Deposit(WalletHandle wallet, std::string token, double amount) override;
    Task<TransactionReceipt> Withdraw(WalletHandle wallet, std::string user, std::string token, double amount) override;
    Task<BigInteger> GetUserDeposit(std::string user, std::string token) override;
    const Wallets::Contract& Contract() const override { return _contract; }
    const std::string& ContractAddress() const override { return _contractAddress; }
    const BigInteger& ChainId() const override { return _chainId; }

    bool Equals(const IChainEscrow& other) const override;

private:
    BigInteger _chainId;
    std::string _contractAddress;
    std::string _abi;
    Wallets::Contract _contract;
};

/// A token for tests, which answers at once: every address holds 666 tokens, and writes come back with an empty
/// receipt, which callers count as a failure.
class MockChainToken : public IChainToken {
public:
    explicit MockChainToken(std::string contractAddress) : _contractAddress(std::move(contractAddress)) {}

    Task<BigInteger> BalanceOf(std::string address) override;
    Task<TransactionReceipt> Transfer(WalletHandle wallet, std::string address, double amount) override;
    Task<TransactionReceipt> Approve(WalletHandle wallet, std::string spender, double amount) override;
    const std::string& IconUrl() const override { return _none; }
    const std::string& Contract() const override { return _contractAddress; }
    const std::string& Symbol() const override { return _none; }
    const BigInteger& ChainId() const override { return _chainId; }

    bool Equals(const IChainToken& other) const override { return this == &other; }

private:
    std::string _contractAddress;
    std::string _none;
    BigInteger _chainId = 1;
};

/// Makes the tokens of the mapping through the wallet kit.
class ERC20Factory : public ITokenFactory {
public:
    explicit ERC20Factory(Wallets::WalletKit& kit) : _kit(kit) {}

    Task<std::shared_ptr<IChainToken>> Create(std::string contractAddress, std::string symbol, std::string iconUrl,
                                              BigInteger chainId, std::string abi) override;

private:
    Wallets::WalletKit& _kit;
};

/// Makes test tokens, for a client under test that must not reach a chain.
class MockTokenFactory : public ITokenFactory {
public:
    Task<std::shared_ptr<IChainToken>> Create(std::string contractAddress, std::string symbol, std::string iconUrl,
                                              BigInteger chainId, std::string abi) override;
};

} // namespace Trelk::Core::inline Contracts
