#include "auth/controllers/WalletController.h"

#include "auth/clients/AuthClient.h"
#include "auth/controllers/BlockchainAccountService.h"
#include "state/models/AccountModel.h"

namespace Trelk::Core::inline Controllers {

WalletController::WalletController(AccountModel& account, AuthClient& authClient, BlockchainAccountService& accounts)
    : _account(account), _authClient(authClient), _accounts(accounts) {}

std::optional<std::string> WalletController::SmartWalletAddress() const {
    const auto smart = _account.Wallets.Find([](const auto& wallet) { return wallet->Type == WalletType::SMART; });
    return smart ? std::optional(smart->Address) : std::nullopt;
}

std::vector<std::string> WalletController::WalletAddresses() const {
    std::vector<std::string> addresses;
    for (const auto& wallet : _account.Wallets) {
        addresses.push_back(wallet->Address);
    }
    return addresses;
}

Task<std::vector<WalletModel>> WalletController::GetWallets(bool filterNotPrimarySmartWallets) {
    std::vector<WalletModel> wallets = co_await _authClient.GetWallets();
    if (filterNotPrimarySmartWallets) {
        std::erase_if(wallets,
                      [](const WalletModel& wallet) { return wallet.Type == WalletType::SMART && !wallet.Primary; });
    }
    co_return wallets;
}

Task<bool> WalletController::HasSmartWallet() {
    co_return (co_await GetSmartWallet()).has_value();
}

Task<bool> WalletController::HasWalletWithProvider(AuthProvider provider) {
    const std::vector<WalletModel> wallets = co_await GetWallets(true);
    co_return std::ranges::any_of(wallets, [&](const WalletModel& wallet) { return wallet.Provider == provider; });
}

Task<std::optional<WalletModel>> WalletController::GetSmartWallet() {
    co_return FindSmartWallet(co_await GetWallets(true));
}

Task<LinkedServicesModel> WalletController::GetLinkedServices() {
    const auto jwtWallet = _accounts.GetJWTWallet();
    const auto wallets = GetWallets(true);
    const auto linkedAccounts = _accounts.GetAllLinkedAccounts();
    co_await WhenAll({jwtWallet, wallets, linkedAccounts});
    co_return LinkedServicesModel(wallets.Result(), linkedAccounts.Result(), jwtWallet.Result()->GetAddress());
}

Task<bool> WalletController::IsWalletConnectionNeededAsync() {
    const auto jwtWallet = co_await _accounts.GetJWTWallet();
    co_return !_account.WalletAddress.Value().empty() && !jwtWallet;
}

} // namespace Trelk::Core::inline Controllers
