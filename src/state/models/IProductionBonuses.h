#pragma once

#include "platform/reactive/Lifetime.h"
#include "state/models/ResourceModel.h"

#include <memory>
#include <string>

namespace Trelk::Core::inline Models {

/// What the player's progress takes off the runs of one product: time through the workshop, inputs through
/// the product's proficiency.
class IProductBonus {
public:
    virtual ~IProductBonus() = default;

    /// The fraction of a run's time that is removed; 0 while the product has no workshop level.
    virtual float ProductionTimeBonus() const = 0;
    /// Copies of the inputs of one run after the discount; the inputs themselves while there is none.
    virtual ResourceList AdjustInput(const ResourceList& inputs) const = 0;
};

/// Where factories find the bonuses of their products, which may arrive after the factories.
class IProductionBonuses {
public:
    virtual ~IProductionBonuses() = default;

    /// Keeps up with the bonuses of an upper-case product while `holder` lives.
    virtual std::shared_ptr<const IProductBonus> Follow(const std::string& product, const LifetimeToken& holder) = 0;
    /// Counts claimed units towards the product's proficiency; nothing for a product that has none.
    virtual void AddCollected(const std::string& product, double amount) = 0;
};

} // namespace Trelk::Core::inline Models
