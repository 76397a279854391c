#pragma once

#include "platform/reactive/ObservableList.h"
#include "ui/models/ResourceV2Model.h"

namespace Trelk::Core::inline Models {

/// One position of the bank: a resource paired with coins. Which of the two tokens is coins varies.
class LiquidityPositionModel {
public:
    using Amount = std::shared_ptr<ResourceV2Model>;

    LiquidityPositionModel(std::string id, Amount initialToken0, Amount initialToken1, Amount currentToken0,
                           Amount currentToken1, Amount token0Fees, Amount token1Fees);

    std::string Id() const { return _id; }
    bool operator==(const LiquidityPositionModel& other) const { return _id == other._id; }
    /// Into the held amount objects, which views stay bound to.
    void UpdateFrom(const LiquidityPositionModel& other);

    Property<Amount> InitialToken0;
    Property<Amount> InitialToken1;
    Property<Amount> CurrentToken0;
    Property<Amount> CurrentToken1;
    Property<Amount> Token0Fees;
    Property<Amount> Token1Fees;

private:
    std::string _id;
};

/// The player's positions, and the resources that can still be invested.
class BankModel {
public:
    void UpdateFrom(const BankModel& other);

    ObservableList<std::shared_ptr<LiquidityPositionModel>> LiquidityPositions;
    ObservableList<std::string> NonInvestedTokens;
};

} // namespace Trelk::Core::inline Models
