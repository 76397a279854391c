#pragma once

#include "platform/wallet/ChainClient.h"

namespace Trelk::Wallets {

/// A contract account that a personal wallet controls. The wallet service relays its calls and pays their gas.
class SmartWallet final : public IWallet, public std::enable_shared_from_this<SmartWallet> {
public:
    SmartWallet(ChainClient& chain, WalletTransport& transport, std::shared_ptr<IWallet> signer, BigInteger chainId,
                Crypto::Address address);

    AccountType Type() const override { return AccountType::SmartAccount; }
    bool IsConnected() const override { return _signer && _signer->IsConnected(); }
    /// Leaves the personal wallet connected.
    void Disconnect() override { _signer.reset(); }
    std::string GetAddress() const override { return _address.ToString(); }
    Task<std::string> PersonalSign(std::string message) override;
    Task<std::string> SendTransaction(BigInteger chainId, ContractCall call, std::string summary) override;

    /// Gives another signer full control of the account.
    Task<TransactionReceipt> AddAdmin(const std::string& admin);

private:
    ChainClient& _chain;
    WalletTransport& _transport;
    std::shared_ptr<IWallet> _signer;
    BigInteger _chainId;
    Crypto::Address _address;
};

} // namespace Trelk::Wallets
