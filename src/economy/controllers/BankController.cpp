/*
 * Runs the bank's operations from start to confirmed result and rebuilds the bank model
 * afterwards. Minting, burning and collecting share one path: Confirm awaits the write, polls its
 * execution until it has a block number, and then refreshes. An error reason or a timeout leaves
 * that path as an exception, so callers must be ready to catch it.
 */
#include "economy/controllers/BankController.h"

#include "economy/clients/BankClient.h"
#include "economy/models/BankModels.h"
#include "economy/models/ExchangeModel.h"
#include "state/clients/AccountClient.h"

namespace Trelk::Core::inline Controllers {

Task<> BankController::RefreshBankModel() {
    // The prices are taken before anything is awaited.
    std::vector<std::string> priced;
    // Without a price list the refresh still goes on: positions are updated and the list of tokens
    // not invested comes out empty.
    if (const auto list = _exchange.CurrentPriceList.Value()) {
        for (const auto& price : list->Prices) {
            priced.push_back(price->ReferenceSymbol);
        }
    } else {
        Log::Warning("[Bank] No prices yet: nothing can be invested");
    }
    const auto positions = co_await _client.GetLiquidityPositions();
    // Both sides of a position count as invested. With prices for A, B and C and one position of A
    // with COIN, B and C remain to be offered.
    std::set<std::string> invested;
    for (const auto& position : positions) {
        invested.insert(position->InitialToken0.Value()->Symbol);
        invested.insert(position->InitialToken1.Value()->Symbol);
    }
    BankModel fresh;
    for (const auto& position : positions) {
        fresh.LiquidityPositions.Add(position);
    }
    for (const auto& symbol : priced) {
        if (!invested.contains(symbol)) {
            fresh.NonInvestedTokens.Add(symbol);
        }
    }
    _bank.UpdateFrom(fresh);
}

Task<LiquidityPredictionDTO> BankController::PredictMintLiquidityPosition(std::string tokenASymbol, Decimal amountA) {
    co_return co_await _client.PredictMintLiquidityPosition(std::move(tokenASymbol), amountA);
}

Task<> BankController::MintLiquidityPosition(LiquidityPredictionDTO liquidityPrediction) {
    co_await Confirm(_client.MintLiquidityPosition(std::move(liquidityPrediction)));
}

Task<> BankController::BurnLiquidityPosition(std::string liquidityPositionId) {
    co_await Confirm(_client.BurnLiquidityPosition(std::move(liquidityPositionId)));
}

Task<> BankController::CollectFees(std::string liquidityPositionId) {
    co_await Confirm(_client.CollectFee(std::move(liquidityPositionId)));
}

// The order matters: refreshing before confirmation could read positions that do not yet reflect
// the write. If the wait throws, the refresh is skipped.
Task<> BankController::Confirm(Task<LiquidityPositionExecutionDTO> write) {
    const auto execution = co_await write;
    co_await WaitForLiquidityPositionExecution(execution.Id);
    co_await RefreshBankModel();
}

Task<> BankController::WaitForLiquidityPositionExecution(std::string executionId) {
    for (int attempt = 0; attempt < MaxConfirmationAttempts; ++attempt) {
        const auto execution = co_await _client.GetLiquidityPositionExecution(executionId);
        // Checked ahead of the block number, so an execution that carries both counts as failed.
        if (!execution.ErrorReason.empty()) {
            throw std::runtime_error(execution.ErrorReason);
        }
        if (execution.BlockNumber) {
            // The account is brought up to date before returning, so it is current by the time
            // Confirm refreshes the bank.
            co_await _accountClient.FetchAndUpdateAccount();
            co_return;
        }
        co_await Delay(ConfirmationInterval);
    }
    // Reached when no check saw a block or an error; the write itself may still be confirmed
    // later.
    throw std::runtime_error("Timeout waiting for liquidity position execution confirmation");
}

} // namespace Trelk::Core::inline Controllers
