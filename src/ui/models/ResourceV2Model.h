#pragma once

#include "platform/numerics/Decimal.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

/// An amount of one resource as the chain counts it: exactly.
class ResourceV2Model {
public:
    ResourceV2Model(std::string symbol, Decimal amount) : Symbol(std::move(symbol)), Amount(amount) {}

    void UpdateFrom(const ResourceV2Model& other) {
        Symbol = other.Symbol;
        Amount.Set(other.Amount.Value());
    }

    std::string Symbol;
    Property<Decimal> Amount;
};

} // namespace Trelk::Core::inline Models
