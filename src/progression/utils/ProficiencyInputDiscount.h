#pragma once

#include "ui/models/IInputDiscount.h"

namespace Trelk::Core::inline Models {
class ProficiencyModel;
}

namespace Trelk::Core::inline Utils {

/// Takes the discount of an input from the account's proficiency in the recipe's output.
class ProficiencyInputDiscount : public IInputDiscount {
public:
    explicit ProficiencyInputDiscount(ProficiencyModel& proficiencyModel) : _proficiencyModel(proficiencyModel) {}

    void FollowAdjustedInput(const std::shared_ptr<ResourceModel>& input, const std::string& outputSymbol, Show show,
                             const LifetimeToken& holder) override;

private:
    ProficiencyModel& _proficiencyModel;
};

} // namespace Trelk::Core::inline Utils
