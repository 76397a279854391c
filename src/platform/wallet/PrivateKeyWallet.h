#pragma once

#include "platform/wallet/IWallet.h"

namespace Trelk::Wallets {

class ChainClient;
class StandIns;

/// A wallet that signs with a key in memory. It is connected while it has the key.
class PrivateKeyWallet : public IWallet {
public:
    PrivateKeyWallet(ChainClient& chain, std::optional<Crypto::PrivateKey> key) : _key(key), _chain(chain) {}

    AccountType Type() const override { return AccountType::PrivateKeyAccount; }
    bool IsConnected() const override { return _key.has_value(); }
    void Disconnect() override { _key.reset(); }
    std::string GetAddress() const override { return Key().GetAddress().ToString(); }
    Task<std::string> PersonalSign(std::string message) override;
    Task<std::string> SendTransaction(BigInteger chainId, ContractCall call, std::string summary) override;

protected:
    const Crypto::PrivateKey& Key() const;

    std::optional<Crypto::PrivateKey> _key;

private:
    ChainClient& _chain;
};

/// The wallet of an app outside the game, which asks its owner before it signs anything.
class ExternalWallet final : public PrivateKeyWallet {
public:
    ExternalWallet(ChainClient& chain, StandIns& standIns, std::string app);

    AccountType Type() const override { return AccountType::ExternalAccount; }
    Task<std::string> PersonalSign(std::string message) override;
    Task<std::string> SendTransaction(BigInteger chainId, ContractCall call, std::string summary) override;

private:
    StandIns& _standIns;
    std::string _app;
};

} // namespace Trelk::Wallets
