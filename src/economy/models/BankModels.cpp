/*
 * Merges fresh bank data into the models already held, so that objects in use elsewhere can stay
 * in place. The bank compares its positions and its free tokens as two separate lists, and a
 * position counts as the same one when its id matches, whatever its amounts.
 */
#include "economy/models/BankModels.h"

#include "backend/utils/CollectionDiff.h"

namespace Trelk::Core::inline Models {

LiquidityPositionModel::LiquidityPositionModel(std::string id, Amount initialToken0, Amount initialToken1,
                                               Amount currentToken0, Amount currentToken1, Amount token0Fees,
                                               Amount token1Fees)
    : InitialToken0(std::move(initialToken0)),
      InitialToken1(std::move(initialToken1)),
      CurrentToken0(std::move(currentToken0)),
      CurrentToken1(std::move(currentToken1)),
      Token0Fees(std::move(token0Fees)),
      Token1Fees(std::move(token1Fees)),
      _id(std::move(id)) {}

void LiquidityPositionModel::UpdateFrom(const LiquidityPositionModel& other) {
    _id = other._id;
    // The property keeps its pointer and only the object behind it changes. Neither side is
    // checked, so all six amounts must be non-null in both models.
    InitialToken0.Value()->UpdateFrom(*other.InitialToken0.Value());
    InitialToken1.Value()->UpdateFrom(*other.InitialToken1.Value());
    CurrentToken0.Value()->UpdateFrom(*other.CurrentToken0.Value());
    CurrentToken1.Value()->UpdateFrom(*other.CurrentToken1.Value());
    Token0Fees.Value()->UpdateFrom(*other.Token0Fees.Value());
    Token1Fees.Value()->UpdateFrom(*other.Token1Fees.Value());
}

void BankModel::UpdateFrom(const BankModel& other) {
    CollectionDiff::ApplyDiff(LiquidityPositions, other.LiquidityPositions.Items());
    // These are bare symbols with nothing inside to update: one is either in the list or not.
    CollectionDiff::ApplyEquatableDiffKeepPosition(NonInvestedTokens, other.NonInvestedTokens.Items());
}

} // namespace Trelk::Core::inline Models
