/*
 * Sorts a player's wallets and linked accounts into the smart wallet, the other external wallets
 * and the accounts worth showing.
 */
#include "auth/models/LinkedServicesModel.h"

namespace Trelk::Core::inline Models {

LinkedServicesModel::LinkedServicesModel(const std::vector<WalletModel>& wallets,
                                         const std::vector<Wallets::LinkedAccount>& accounts,
                                         const std::string& activeWalletAddress)
    : SmartWallet(FindSmartWallet(wallets)) {
    // The active wallet is left out, so a player whose one external wallet is active has an empty
    // EOAWallets.
    std::ranges::copy_if(wallets, std::back_inserter(EOAWallets), [&](const WalletModel& wallet) {
        return wallet.Type != WalletType::SMART && wallet.Address != activeWalletAddress;
    });
    // Types are compared without regard to case, so "Guest" is dropped like "guest".
    std::ranges::copy_if(accounts, std::back_inserter(Accounts), [](const Wallets::LinkedAccount& account) {
        return !EqualsIgnoreCase(account.Type, "guest") &&
               !EqualsIgnoreCase(account.Type, Wallets::Credential::TokenType);
    });
}

} // namespace Trelk::Core::inline Models
