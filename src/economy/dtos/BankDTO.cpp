/*
 * Turns an amount's wei digits into an exact decimal model.
 */
#include "economy/dtos/BankDTO.h"

namespace Trelk::Core::inline DTOs {

std::shared_ptr<ResourceV2Model> ResourceV2DTO::AsModel() const {
    constexpr int WeiDigits = 18;
    // The digits 1500000000000000000 with 18 decimals give 1.5.
    return std::make_shared<ResourceV2Model>(Symbol, Decimal(BigInteger::Parse(AmountWei), WeiDigits));
}

} // namespace Trelk::Core::inline DTOs
