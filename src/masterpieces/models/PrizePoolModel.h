#pragma once

#include "chain/dtos/PrizePoolDTO.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

/// What the displayed event's players compete for, and whether its banner shows.
class PrizePoolModel {
public:
    /// Nothing changes without a record.
    void UpdatePrizePool(const std::optional<PrizePoolDTO>& prizePool) {
        if (prizePool) {
            Amount.Set(prizePool->Amount);
            Symbol.Set(prizePool->Symbol);
        }
    }
    void SetVisibility(bool isVisible) { IsVisible.Set(isVisible); }

    Property<BigInteger> Amount{BigInteger(0)};
    Property<std::string> Symbol;
    Property<bool> IsVisible{false};
};

} // namespace Trelk::Core::inline Models
