/*
 * Holds the arithmetic on resource amounts: adding, scaling, copying and totalling by symbol.
 * Scaling and totalling return new resources and leave their inputs as they were, while
 * `UpdateFrom` and `Combine` change the resource in place, where its subscribers can follow. The
 * copies are made through `FromAmount`, so they start without subscribers.
 */
#include "state/models/ResourceModel.h"

#include <cmath>

namespace Trelk::Core::inline Models {

void ResourceModel::UpdateFrom(const ResourceModel& other) {
    Amount.Set(other.Amount.Value());
    Symbol.Set(other.Symbol.Value());
}

bool ResourceModel::Combine(const IItemModel& other) {
    // Null for an item that is no resource; the method then returns false and changes nothing.
    const auto* resource = dynamic_cast<const ResourceModel*>(&other);
    if (resource && *resource == *this) {
        Amount.Set(Amount.Value() + resource->Amount.Value());
    }
    return resource != nullptr;
}

std::shared_ptr<IItemModel> ResourceModel::Clone() const {
    return FromAmount(Amount.Value());
}

std::shared_ptr<ResourceModel> ResourceModel::FromAmount(double amount) const {
    return MakeResource(Symbol.Value(), amount);
}

std::shared_ptr<ResourceModel> ResourceModel::MultiplyAndCopy(double factor, RoundingMethod rounding) const {
    const double amount = Amount.Value() * factor;
    if (rounding == RoundingMethod::None) {
        return FromAmount(amount);
    }
    // Rounds after multiplying: 5 times 0.3 is 1.5, which becomes 2 with `Ceil` and 1 with
    // `Floor`.
    return FromAmount(rounding == RoundingMethod::Ceil ? std::ceil(amount) : std::floor(amount));
}

Subscription ResourceModel::Subscribe(const LifetimeToken& owner,
                                      std::function<void(const ResourceModel&)> callback) const {
    const auto changes = Symbol.Observe().AsUnit().Merge(Amount.Observe().AsUnit());
    // The callback captures a bare `this`, so a subscription does not keep the resource alive.
    return changes.Subscribe(owner, [this, callback = std::move(callback)] { callback(*this); });
}

std::shared_ptr<ResourceModel> MakeResource(const std::optional<ResourceDTO>& record) {
    return record ? std::make_shared<ResourceModel>(*record) : nullptr;
}

ResourceList MakeResources(const std::vector<ResourceDTO>& records) {
    ResourceList resources;
    for (const auto& record : records) {
        resources.push_back(std::make_shared<ResourceModel>(record));
    }
    return resources;
}

ResourceList MultiplyAndCopy(const ResourceList& resources, double factor) {
    ResourceList copies;
    for (const auto& resource : resources) {
        copies.push_back(resource->MultiplyAndCopy(factor));
    }
    return copies;
}

ResourceList SumBySymbol(const ResourceList& resources) {
    ResourceList totals;
    for (const auto& resource : resources) {
        // Symbols that differ only in case get separate totals.
        if (const auto total = GetBySymbol(totals, resource->Symbol.Value())) {
            total->Combine(*resource);
        } else {
            // The first of each symbol goes in as a copy, because `Combine` would otherwise add to
            // the caller's own resource. Amounts of 2 and 3 for one symbol end as a single new
            // resource of 5.
            totals.push_back(resource->FromAmount(resource->Amount.Value()));
        }
    }
    return totals;
}

} // namespace Trelk::Core::inline Models
