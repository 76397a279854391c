/*
 * Moves resources between the game and the chain in either direction. The base class runs the
 * shared course: it notes the latest transfer id, raises the pending flag, lets the subclass do
 * the move in DoTransfer, and then polls in the background until the id changes. The subclasses
 * supply the transaction type, the upper limit and the move itself. The flag and the noted id are
 * the state that Transfer and WatchForConfirmation share.
 */
#include "chain/controllers/TransferControllers.h"

#include "app/utils/Utils.h"
#include "backend/models/Repository.h"
#include "backend/utils/Harness.h"
#include "chain/clients/OnChainResourceClient.h"
#include "chain/clients/Web3Client.h"
#include "chain/contracts/BlockExplorer.h"
#include "chain/controllers/WatchTokensController.h"
#include "services/controllers/AnalyticsController.h"
#include "state/clients/AccountClient.h"
#include "state/models/AccountModel.h"
#include "state/models/ChainResourceModel.h"

namespace Trelk::Core::inline Controllers {

Task<double> BaseTransferController::ValidateAmount(double amount, std::string symbol) {
    // Passing false keeps a mere check of the input from starting the wallet step. With a maximum
    // of 7, an input of 9.5 gives 7 and 3.8 gives 3.
    co_return EthUtils::ValidateInputForTransfer(co_await GetMaxAmount(symbol, false), amount);
}

Task<bool> BaseTransferController::Transfer(double amount, std::string symbol,
                                            std::optional<std::string> walletAddress) {
    // Must be read before the move. Read afterwards, it could already be the new transfer's id,
    // and the watch would wait for a change that had happened. If this read fails, the flag has
    // not been raised yet.
    _latestTransfer = co_await _onChainResourceClient.GetLatestTransferId(TransactionType());
    _hasPendingTransaction.Set(true);
    try {
        co_await DoTransfer(amount, symbol, walletAddress);
    } catch (...) {
        // A move that failed, a rejected signature too, gives the form its buttons back.
        _hasPendingTransaction.Set(false);
        throw;
    }
    // Not awaited, so the caller gets true while the flag is still up. From here on the watch
    // lowers the flag, and its failures are logged rather than thrown to the caller.
    LogExceptionIfFaulted(WatchForConfirmation());
    co_return true;
}

Task<> BaseTransferController::WatchForConfirmation() {
    try {
        // Waits before the first look as well. With 41 noted, the loop goes on while the answer is
        // 41 and ends at 42; there is no limit on the number of rounds.
        do {
            co_await Delay(Seconds(POLLING_INTERVAL), Life());
        } while (co_await _onChainResourceClient.GetLatestTransferId(TransactionType()) == _latestTransfer);
    } catch (...) {
        // A failed poll ends the watch, so the flag must come down here or the form would stay
        // pending.
        _hasPendingTransaction.Set(false);
        throw;
    }
    _hasPendingTransaction.Set(false);
}

FromChainTransferController::FromChainTransferController(
    OnChainResourceClient& onChainResourceClient, IWeb3Client& web3Client, IRepository<ChainResourceModel>& balances,
    AnalyticsController& analytics, WatchTokensController& watchTokens, AccountClient& accountClient)
    : BaseTransferController(onChainResourceClient),
      _web3Client(web3Client),
      _balances(balances),
      _analytics(analytics),
      _watchTokens(watchTokens),
      _accountClient(accountClient) {}

void FromChainTransferController::EnsureWalletLinked() {
    // Asks for a connected wallet only, whereas the other direction calls the client's
    // EnsureWalletLinked.
    LogExceptionIfFaulted(_web3Client.EnsureWalletConnected());
}

Task<double> FromChainTransferController::GetMaxAmount(std::string symbol, bool ensureWalletLinked) {
    // The wallet is asked only when the caller wants it; a refusal gives a maximum of 0 instead of
    // an exception.
    if (ensureWalletLinked && !co_await _web3Client.EnsureWalletConnected()) {
        co_return 0;
    }
    const auto balance = _balances.GetById(symbol);
    if (!balance) {
        Log::Error("invalid resource {}", symbol);
        co_return 0;
    }
    // Rounded down because only whole tokens can be sent: 7.9 offers 7.
    co_return std::floor(balance->Amount.Value());
}

Task<> FromChainTransferController::DoTransfer(double amount, std::string symbol, std::optional<std::string>) {
    // The steps run one after another, and an exception in one skips the rest, so the event is
    // tracked only when all went through. The wallet address is ignored in this direction.
    co_await _onChainResourceClient.TransferFromChain(amount, symbol);
    co_await _onChainResourceClient.FetchOnChainResources();
    co_await _watchTokens.WatchToken(symbol);
    co_await _accountClient.FetchAndUpdateAccount();
    _analytics.TrackEvent("deposit", {{"amount", amount}, {"symbol", symbol}});
}

ToChainTransferController::ToChainTransferController(OnChainResourceClient& onChainResourceClient,
                                                     IWeb3Client& web3Client, WatchTokensController& watchTokens,
                                                     Harness& harness, AnalyticsController& analytics,
                                                     AccountModel& accountModel, AccountClient& accountClient)
    : BaseTransferController(onChainResourceClient),
      _web3Client(web3Client),
      _watchTokens(watchTokens),
      _harness(harness),
      _analytics(analytics),
      _accountModel(accountModel),
      _accountClient(accountClient) {}

void ToChainTransferController::EnsureWalletLinked() {
    LogExceptionIfFaulted(_web3Client.EnsureWalletLinked());
}

Task<double> ToChainTransferController::GetMaxAmount(std::string symbol, bool ensureWalletLinked) {
    if (ensureWalletLinked && !co_await _web3Client.EnsureWalletLinked()) {
        co_return 0;
    }
    const auto resource = GetBySymbol(_accountModel.Resources, symbol);
    // The limit comes from the game account, not the chain. A symbol the account lacks gives 0.
    co_return resource ? std::floor(resource->Amount.Value()) : 0;
}

Task<> ToChainTransferController::DoTransfer(double amount, std::string symbol,
                                             std::optional<std::string> walletAddress) {
    // Clamping comes before the cast because converting a double beyond the range of int is
    // undefined. 12.7 is sent as 12, -4 as 0, and 3000000000 as 2147483647.
    const std::string pendingId = co_await _onChainResourceClient.TransferToChain(
        static_cast<int>(std::clamp(std::floor(amount), 0.0, double(std::numeric_limits<int>::max()))), symbol,
        walletAddress);
    // The call is handed over as a lambda so the harness can repeat it; its exception is what
    // reports a transfer still pending. The id is captured by copy.
    co_await _harness.Run(
        Life(),
        [this, pendingId] { return _onChainResourceClient.FetchHistoryAndThrowIfPendingTransaction(pendingId); },
        PENDING_TRANSFER_RETRIES, PENDING_TRANSFER_FREQUENCY);
    co_await _accountClient.FetchAndUpdateAccount();
    _onChainResourceClient.ScheduleResourcePolling(12);
    co_await _watchTokens.WatchToken(symbol);
    _analytics.TrackEvent("withdraw", {{"amount", amount}, {"symbol", symbol}});
}

} // namespace Trelk::Core::inline Controllers
