#pragma once

#include "platform/json/Records.h"
#include "platform/numerics/BigInteger.h"

namespace Trelk::Core::inline DTOs {

/// An event's prize pool: an amount of a token, of any size.
struct PrizePoolDTO {
    std::string Symbol;
    BigInteger Amount;
};
BOOST_DESCRIBE_STRUCT(PrizePoolDTO, (), (Symbol, Amount))

} // namespace Trelk::Core::inline DTOs
