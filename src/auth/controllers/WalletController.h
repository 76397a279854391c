#pragma once

#include "auth/models/LinkedServicesModel.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {
class AuthClient;
}

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Controllers {

class BlockchainAccountService;

/// Answers questions about the account's wallets. Those that return a task ask the backend each time.
class WalletController : public Owner {
public:
    WalletController(AccountModel& account, AuthClient& authClient, BlockchainAccountService& accounts);

    std::optional<std::string> SmartWalletAddress() const;
    std::vector<std::string> WalletAddresses() const;

    Task<std::vector<WalletModel>> GetWallets(bool filterNotPrimarySmartWallets);
    Task<bool> HasSmartWallet();
    Task<bool> HasWalletWithProvider(AuthProvider provider);
    Task<std::optional<WalletModel>> GetSmartWallet();
    Task<LinkedServicesModel> GetLinkedServices();
    Task<bool> IsWalletConnectionNeededAsync();

private:
    AccountModel& _account;
    AuthClient& _authClient;
    BlockchainAccountService& _accounts;
};

} // namespace Trelk::Core::inline Controllers
