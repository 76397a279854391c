#pragma once

#include "platform/json/Records.h"
#include "ui/models/ResourceV2Model.h"

namespace Trelk::Core::inline DTOs {

/// An exact amount: `amountWei` is the amount times 10^18, in digits. `amount` is for display and is not read.
struct ResourceV2DTO {
    std::string Symbol;
    std::string Amount;
    std::string AmountWei;

    /// Raises for digits that are no integer, or that do not fit a decimal.
    std::shared_ptr<ResourceV2Model> AsModel() const;
};
BOOST_DESCRIBE_STRUCT(ResourceV2DTO, (), (Symbol, Amount, AmountWei))

struct LiquidityPositionDTO {
    std::string Id;
    ResourceV2DTO InitialToken0;
    ResourceV2DTO InitialToken1;
    ResourceV2DTO CurrentToken0;
    ResourceV2DTO CurrentToken1;
    ResourceV2DTO Token0Fees;
    ResourceV2DTO Token1Fees;
};
BOOST_DESCRIBE_STRUCT(LiquidityPositionDTO, (),
                      (Id, InitialToken0, InitialToken1, CurrentToken0, CurrentToken1, Token0Fees, Token1Fees))

/// What a mint would put in; the mint sends it back as it came.
struct LiquidityPredictionDTO {
    ResourceV2DTO Token0;
    ResourceV2DTO Token1;
};
BOOST_DESCRIBE_STRUCT(LiquidityPredictionDTO, (), (Token0, Token1))

struct LiquidityPositionExecutionDTO {
    std::string Id;
    /// Set once the chain has confirmed it.
    std::optional<int> BlockNumber;
    std::string ErrorReason;
};
BOOST_DESCRIBE_STRUCT(LiquidityPositionExecutionDTO, (), (Id, BlockNumber, ErrorReason))

} // namespace Trelk::Core::inline DTOs
