#pragma once

#include "economy/dtos/BankDTO.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Models {
class BankModel;
class ExchangeModel;
}

namespace Trelk::Core::inline Clients {
class AccountClient;
class BankClient;
}

namespace Trelk::Core::inline Controllers {

/// What the bank's screen does: every write waits for its confirmation, then re-reads the account and the positions.
class BankController : public Owner {
public:
    static constexpr int MaxConfirmationAttempts = 45;
    static constexpr auto ConfirmationInterval = std::chrono::milliseconds(2000);

    BankController(BankClient& client, const ExchangeModel& exchange, BankModel& bank, AccountClient& accountClient)
        : _client(client), _exchange(exchange), _bank(bank), _accountClient(accountClient) {}

    Task<> InitializeBankModel() { return RefreshBankModel(); }
    Task<> RefreshBankModel();
    Task<LiquidityPredictionDTO> PredictMintLiquidityPosition(std::string tokenASymbol, Decimal amountA);
    Task<> MintLiquidityPosition(LiquidityPredictionDTO liquidityPrediction);
    Task<> BurnLiquidityPosition(std::string liquidityPositionId);
    Task<> CollectFees(std::string liquidityPositionId);
    /// Fails with the server's reason when it reports one, and after 45 unconfirmed looks.
    Task<> WaitForLiquidityPositionExecution(std::string executionId);

private:
    Task<> Confirm(Task<LiquidityPositionExecutionDTO> write);

    BankClient& _client;
    const ExchangeModel& _exchange;
    BankModel& _bank;
    AccountClient& _accountClient;
};

} // namespace Trelk::Core::inline Controllers
