/*
 * Turns bank operations into GraphQL calls and their answers into records or position models.
 * Reads build their own query, while the three mutations share Write, which sends the text and
 * picks the execution out of the named answer field. Nothing is cached here: a caller takes the id
 * from a mutation's execution and asks GetLiquidityPositionExecution about it until the outcome is
 * known.
 */
#include "economy/clients/BankClient.h"

#include "backend/clients/IGraphQLClient.h"
#include "state/dtos/Required.h"

namespace Trelk::Core::inline Clients {
namespace {

// Passed to fmt as an argument, so its single braces stay as they are; the surrounding format
// strings must double theirs to get one literal brace.
constexpr auto Amount = "{ symbol amount amountWei }";

std::shared_ptr<LiquidityPositionModel> AsModel(const LiquidityPositionDTO& record) {
    return std::make_shared<LiquidityPositionModel>(
        record.Id, record.InitialToken0.AsModel(), record.InitialToken1.AsModel(), record.CurrentToken0.AsModel(),
        record.CurrentToken1.AsModel(), record.Token0Fees.AsModel(), record.Token1Fees.AsModel());
}

} // namespace

Task<LiquidityPredictionDTO> BankClient::PredictMintLiquidityPosition(std::string tokenASymbol, Decimal amountA) {
    // The second token is fixed to COIN, so a caller chooses just the first token and its amount.
    // The amount travels as text, not as a JSON number.
    const Json input =
        Json::Object({{"tokenASymbol", tokenASymbol}, {"amountA", amountA.ToString()}, {"tokenBSymbol", "COIN"}});
    const Json answer = co_await _graphQL.Fetch(
        fmt::format("query PredictMintLiquidityPosition($input: PredictMintLiquidityPositionInput!) {{ "
                    "predictMintLiquidityPosition(input: $input) {{ token0 {0} token1 {0} }} }}",
                    Amount),
        Json::Object({{"input", input}}));
    co_return RequiredRecord<LiquidityPredictionDTO>(answer, "predictMintLiquidityPosition");
}

// The prediction goes back to the server whole as the mutation's input. The answer selects just
// the id, so this execution tells nothing yet about a block or an error.
Task<LiquidityPositionExecutionDTO> BankClient::MintLiquidityPosition(LiquidityPredictionDTO prediction) {
    co_return co_await Write("mutation MintLiquidityPosition($input: MintLiquidityPositionInput!) { "
                             "mintLiquidityPosition(input: $input) { id } }",
                             Json::Object({{"input", ToJson(prediction)}}), "mintLiquidityPosition");
}

Task<std::vector<std::shared_ptr<LiquidityPositionModel>>> BankClient::GetLiquidityPositions() {
    const Json answer = co_await _graphQL.Fetch(
        fmt::format("query GetLiquidityPositions {{ account {{ liquidityPositions {{ id initialToken0 {0} "
                    "initialToken1 {0} currentToken0 {0} currentToken1 {0} token0Fees {0} token1Fees {0} }} }} }}",
                    Amount));
    std::vector<std::shared_ptr<LiquidityPositionModel>> positions;
    // The positions hang under the account object, so that is unwrapped before the list is read.
    // Models are pushed in the server's order.
    for (const auto& record :
         RequiredRecord<std::vector<LiquidityPositionDTO>>(answer.Get("account"), "liquidityPositions")) {
        positions.push_back(AsModel(record));
    }
    co_return positions;
}

Task<LiquidityPositionExecutionDTO> BankClient::CollectFee(std::string positionId) {
    co_return co_await Write("mutation CollectFee($positionId: ID!) { collectFee(positionId: $positionId) { id } }",
                             Json::Object({{"positionId", positionId}}), "collectFee");
}

Task<LiquidityPositionExecutionDTO> BankClient::BurnLiquidityPosition(std::string positionId) {
    co_return co_await Write(
        "mutation BurnLiquidityPosition($positionId: ID!) { burnLiquidityPosition(positionId: $positionId) { id } }",
        Json::Object({{"positionId", positionId}}), "burnLiquidityPosition");
}

// Selects blockNumber and errorReason, the two fields BankController checks to tell a confirmed
// execution from a failed or a waiting one.
Task<LiquidityPositionExecutionDTO> BankClient::GetLiquidityPositionExecution(std::string executionId) {
    const Json answer = co_await _graphQL.Fetch(
        "query GetLiquidityPositionExecution($executionId: ID!) { liquidityPositionExecution(id: $executionId) { id "
        "blockNumber errorReason } }",
        Json::Object({{"executionId", executionId}}));
    co_return RequiredRecord<LiquidityPositionExecutionDTO>(answer, "liquidityPositionExecution");
}

// The answerField must be the mutation's own field name, since the execution is looked up under
// it. The mutation text does not pass through fmt here, so callers write single braces.
Task<LiquidityPositionExecutionDTO> BankClient::Write(std::string mutation, Json variables, std::string answerField) {
    const Json answer = co_await _graphQL.Fetch(std::move(mutation), std::move(variables));
    co_return RequiredRecord<LiquidityPositionExecutionDTO>(answer, answerField);
}

} // namespace Trelk::Core::inline Clients
