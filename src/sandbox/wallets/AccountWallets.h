#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

BOOST_DEFINE_ENUM_CLASS(WalletType, EOA, SMART)

/// A wallet that a player has proved to be theirs. Its address is in checksum form.
struct Wallet {
    std::string Address;
    WalletType Type = WalletType::EOA;
    std::optional<std::string> Provider;
    std::optional<std::string> ProviderId;
    bool Primary = false;
};
BOOST_DESCRIBE_STRUCT(Wallet, (), (Address, Type, Provider, ProviderId, Primary))

/// A player's wallets, in the order in which they were linked.
struct AccountWallets {
    static constexpr auto Collection = "wallets";

    std::vector<Wallet> Wallets;
};
BOOST_DESCRIBE_STRUCT(AccountWallets, (), (Wallets))

/// The player who has linked that wallet.
std::optional<std::string> OwnerOfWallet(const Context& context, const std::string& address);

} // namespace Trelk::Sandbox
