#pragma once

#include "backend/models/IUpdatable.h"

#include <boost/describe.hpp>

#include <optional>

namespace Trelk::Core::inline DTOs {
struct WalletDTO;
}

namespace Trelk::Core::inline Models {

/// An externally owned wallet, or a smart account.
BOOST_DEFINE_ENUM_CLASS(WalletType, EOA, SMART)

/// How a wallet was connected, as the backend names it. The wallet kit has an enumeration of its own.
enum class AuthProvider {
    Google,
    Facebook,
    Apple,
    Email,
    Phone,
    FSL,
    Discord,
    X,
    Telegram,
    Farcaster,
    JWT,
    Unset = 10000
};
BOOST_DESCRIBE_ENUM(AuthProvider, Google, Facebook, Apple, Email, Phone, FSL, Discord, X, Telegram, Farcaster, JWT,
                    Unset)

/// One wallet of the player's account.
class WalletModel : public IRepositoryObject<WalletModel> {
public:
    WalletModel() = default;
    explicit WalletModel(const WalletDTO& wallet);

    const std::string& Id() const { return Address; }
    bool Equals(const WalletModel& other) const override { return Address == other.Address && Type == other.Type; }
    void UpdateFrom(const WalletModel& other) override { *this = other; }

    std::string Address;
    WalletType Type = WalletType::EOA;
    /// Absent for an external wallet, and for a name that is not known here; a number is kept as it is.
    std::optional<AuthProvider> Provider;
    std::string ProviderId;
    bool Primary = false;
};

/// The first smart account of the list.
std::optional<WalletModel> FindSmartWallet(const std::vector<WalletModel>& wallets);

} // namespace Trelk::Core::inline Models
