#pragma once

#include "economy/dtos/BankDTO.h"
#include "economy/models/BankModels.h"
#include "platform/async/Task.h"

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The bank's operations. Each write answers with an execution, which is confirmed later on the chain.
class BankClient : public Owner {
public:
    explicit BankClient(IGraphQLClient& graphQL) : _graphQL(graphQL) {}

    /// What a position of that amount would pair with coins.
    Task<LiquidityPredictionDTO> PredictMintLiquidityPosition(std::string tokenASymbol, Decimal amountA);
    Task<LiquidityPositionExecutionDTO> MintLiquidityPosition(LiquidityPredictionDTO prediction);
    Task<std::vector<std::shared_ptr<LiquidityPositionModel>>> GetLiquidityPositions();
    Task<LiquidityPositionExecutionDTO> CollectFee(std::string positionId);
    Task<LiquidityPositionExecutionDTO> BurnLiquidityPosition(std::string positionId);
    Task<LiquidityPositionExecutionDTO> GetLiquidityPositionExecution(std::string executionId);

private:
    Task<LiquidityPositionExecutionDTO> Write(std::string mutation, Json variables, std::string answerField);

    IGraphQLClient& _graphQL;
};

} // namespace Trelk::Core::inline Clients
