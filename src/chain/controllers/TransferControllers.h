#pragma once

#include "chain/dtos/ChainDTOs.h"
#include "platform/async/Task.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class ChainResourceModel;
template <class T>
class IRepository;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class AccountClient;
class IWeb3Client;
class OnChainResourceClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Utils {
class Harness;
}

namespace Trelk::Core::inline Controllers {

class AnalyticsController;
class WatchTokensController;

/// What one transfer form asks of its direction: how much may move, and the move itself.
class IChainResourceTransferController {
public:
    virtual ~IChainResourceTransferController() = default;

    /// True from the start of a move until the history lists its result.
    virtual const Property<bool>& HasPendingTransaction() const = 0;
    virtual Task<double> ValidateAmount(double amount, std::string symbol) = 0;
    virtual Task<double> GetMaxAmount(std::string symbol, bool ensureWalletLinked) = 0;
    virtual Task<bool> Transfer(double amount, std::string symbol, std::optional<std::string> walletAddress) = 0;
    /// Starts the wallet step of the direction, and returns at once.
    virtual void EnsureWalletLinked() = 0;
};

/// Marks a move as pending and watches the transfer history until it lists a newer transfer of its kind.
class BaseTransferController : public IChainResourceTransferController, public Owner {
public:
    static constexpr float POLLING_INTERVAL = 0.4F;

    explicit BaseTransferController(OnChainResourceClient& onChainResourceClient)
        : _onChainResourceClient(onChainResourceClient) {}

    const Property<bool>& HasPendingTransaction() const override { return _hasPendingTransaction; }
    Task<double> ValidateAmount(double amount, std::string symbol) override;
    Task<bool> Transfer(double amount, std::string symbol, std::optional<std::string> walletAddress) override;

protected:
    virtual ChainTransactionType TransactionType() const = 0;
    virtual Task<> DoTransfer(double amount, std::string symbol, std::optional<std::string> walletAddress) = 0;

    OnChainResourceClient& _onChainResourceClient;

private:
    Task<> WatchForConfirmation();

    int64_t _latestTransfer = -1;
    Property<bool> _hasPendingTransaction{false};
};

/// Deposits tokens from the connected wallet into the game.
class FromChainTransferController : public BaseTransferController {
public:
    FromChainTransferController(OnChainResourceClient& onChainResourceClient, IWeb3Client& web3Client,
                                IRepository<ChainResourceModel>& balances, AnalyticsController& analytics,
                                WatchTokensController& watchTokens, AccountClient& accountClient);

    Task<double> GetMaxAmount(std::string symbol, bool ensureWalletLinked) override;
    void EnsureWalletLinked() override;

private:
    ChainTransactionType TransactionType() const override { return ChainTransactionType::DEPOSIT; }
    Task<> DoTransfer(double amount, std::string symbol, std::optional<std::string> walletAddress) override;

    IWeb3Client& _web3Client;
    IRepository<ChainResourceModel>& _balances;
    AnalyticsController& _analytics;
    WatchTokensController& _watchTokens;
    AccountClient& _accountClient;
};

/// Asks the backend to send game resources out to a wallet.
class ToChainTransferController : public BaseTransferController {
public:
    static constexpr int PENDING_TRANSFER_RETRIES = 12;
    static constexpr int64_t PENDING_TRANSFER_FREQUENCY = 3000;

    ToChainTransferController(OnChainResourceClient& onChainResourceClient, IWeb3Client& web3Client,
                              WatchTokensController& watchTokens, Harness& harness, AnalyticsController& analytics,
                              AccountModel& accountModel, AccountClient& accountClient);

    Task<double> GetMaxAmount(std::string symbol, bool ensureWalletLinked) override;
    void EnsureWalletLinked() override;

private:
    ChainTransactionType TransactionType() const override { return ChainTransactionType::WITHDRAW; }
    Task<> DoTransfer(double amount, std::string symbol, std::optional<std::string> walletAddress) override;

    IWeb3Client& _web3Client;
    WatchTokensController& _watchTokens;
    Harness& _harness;
    AnalyticsController& _analytics;
    AccountModel& _accountModel;
    AccountClient& _accountClient;
};

} // namespace Trelk::Core::inline Controllers
