#pragma once

#include "platform/async/Task.h"

namespace Trelk::Wallets {
class WalletKit;
}

namespace Trelk::Core::inline Factories {
class ModalFactory;
}

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Clients {

/// The gate in front of every chain action: it knows whether a wallet is there, and asks the player to connect one.
class IWeb3Client {
public:
    virtual ~IWeb3Client() = default;

    virtual Task<bool> IsConnected() = 0;
    /// True at once when the account knows a wallet; otherwise asks the player to link one.
    virtual Task<bool> EnsureWalletLinked() = 0;
    /// True at once when a wallet is connected now; otherwise asks the player to connect one.
    virtual Task<bool> EnsureWalletConnected() = 0;
    /// Needs a connected wallet.
    virtual Task<std::string> GetConnectedWalletAddress() = 0;
    virtual bool IsConnectedToSmartWallet() = 0;
    virtual Task<> Disconnect() = 0;
};

/// Holds at most one open request to connect a wallet, which every caller that arrives meanwhile shares.
class Web3Client : public IWeb3Client, public Owner {
public:
    Web3Client(ModalFactory& modalFactory, AccountModel& accountModel, Wallets::WalletKit& kit);

    Task<bool> IsConnected() override;
    Task<bool> EnsureWalletLinked() override;
    Task<bool> EnsureWalletConnected() override;
    Task<std::string> GetConnectedWalletAddress() override;
    bool IsConnectedToSmartWallet() override;
    Task<> Disconnect() override;

private:
    Task<bool> RequestConnection();
    Task<bool> TellUnlessConnected(bool connected);
    Task<> EndAfterClosing(TaskSource<bool> request);
    void EndRequest(const TaskSource<bool>& request, bool connected);

    ModalFactory& _modalFactory;
    AccountModel& _accountModel;
    Wallets::WalletKit& _kit;
    /// Kept after a success, so that later callers share it; dropped after a failure.
    std::optional<TaskSource<bool>> _completionSource;
};

} // namespace Trelk::Core::inline Clients
