/*
 * Answers the factories' questions from two repositories that it neither owns nor copies.
 */
#pragma once

#include "state/models/IProductionBonuses.h"

namespace Trelk::Core::inline Models {

class ProficiencyModel;
class WorkshopModel;

/// The workshop skills and proficiencies, as factories see them.
class ProductionBonuses final : public IProductionBonuses {
public:
    // Keeps references, so both models must outlive this object.
    ProductionBonuses(WorkshopModel& workshop, ProficiencyModel& proficiencies)
        : _workshop(workshop), _proficiencies(proficiencies) {}

    // The result is usable at once and gives no bonus until the product's entries are known.
    std::shared_ptr<const IProductBonus> Follow(const std::string& product, const LifetimeToken& holder) override;
    void AddCollected(const std::string& product, double amount) override;

private:
    WorkshopModel& _workshop;
    ProficiencyModel& _proficiencies;
};

} // namespace Trelk::Core::inline Models
