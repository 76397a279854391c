#pragma once

#include "platform/wallet/Accounts.h"
#include "state/models/WalletModel.h"

namespace Trelk::Core::inline Models {

/// What a player has linked to their account, leaving out what every guest has.
class LinkedServicesModel {
public:
    LinkedServicesModel(const std::vector<WalletModel>& wallets, const std::vector<Wallets::LinkedAccount>& accounts,
                        const std::string& activeWalletAddress);

    bool HasAnyServiceLinked() const { return !EOAWallets.empty() || !Accounts.empty(); }

    std::vector<WalletModel> EOAWallets;
    std::optional<WalletModel> SmartWallet;
    std::vector<Wallets::LinkedAccount> Accounts;
};

} // namespace Trelk::Core::inline Models
