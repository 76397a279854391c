/*
 * Lets a factory read its product's bonuses without knowing where they come from. Follow hands out
 * a bonus object at once and fills in its skill and proficiency as the two repositories get them.
 * That object looks up the current level at each call, so a later level change needs no new
 * Follow.
 */
#include "progression/models/ProductionBonuses.h"

#include "progression/models/ProficiencyModel.h"
#include "progression/models/WorkshopModel.h"
#include "progression/utils/ProficiencyExtensions.h"

namespace Trelk::Core::inline Models {

namespace {

/// The skill and the proficiency of one product, each null until it is known.
class ProductBonus final : public IProductBonus {
public:
    float ProductionTimeBonus() const override {
        const auto level = Skill ? Skill->Definition.Value() : nullptr;
        return level ? level->ProductionTimeBonus : 0;
    }

    ResourceList AdjustInput(const ResourceList& inputs) const override {
        const auto level = Proficiency ? Proficiency->CurrentLevel.Value() : nullptr;
        return ProficiencyExtensions::GetAdjustedInput(level, inputs);
    }

    std::shared_ptr<WorkshopSkillModel> Skill;
    std::shared_ptr<ProficiencyResourceModel> Proficiency;
};

} // namespace

std::shared_ptr<const IProductBonus> ProductionBonuses::Follow(const std::string& product,
                                                               const LifetimeToken& holder) {
    // The callbacks share ownership, so the bonus stays valid for them even after the caller drops
    // its pointer.
    auto bonus = std::make_shared<ProductBonus>();
    WhenItemAvailable(_workshop, product, [bonus](const auto& skill) { bonus->Skill = skill; }, holder);
    WhenItemAvailable(_proficiencies, product, [bonus](const auto& entry) { bonus->Proficiency = entry; }, holder);
    return bonus;
}

// An amount for a product without a proficiency is dropped. Only the total grows here; the claimed
// level stays as it is.
void ProductionBonuses::AddCollected(const std::string& product, double amount) {
    if (const auto proficiency = _proficiencies.GetById(product)) {
        proficiency->CollectedAmount.Set(proficiency->CollectedAmount.Value() + amount);
    }
}

} // namespace Trelk::Core::inline Models
