/*
 * Multiplies a factory's inputs, one by one, by the discount factor of a proficiency level.
 */
#include "progression/utils/ProficiencyExtensions.h"

#include "state/models/ResourceModel.h"

namespace Trelk::Core::inline Utils::ProficiencyExtensions {

// The vector is taken by value, so the caller's list keeps its entries.
std::vector<std::shared_ptr<ResourceModel>> GetAdjustedInput(const Level& level,
                                                             std::vector<std::shared_ptr<ResourceModel>> inputs) {
    for (auto& input : inputs) {
        input = GetAdjustedInput(level, input);
    }
    return inputs;
}

std::shared_ptr<ResourceModel> GetAdjustedInput(const Level& level, const std::shared_ptr<ResourceModel>& input) {
    // A negative factor counts as 0. There is no upper limit, so a factor of 1.5 raises the input
    // by half.
    return level && input ? GetAdjustedResource(*input, std::max(0.0, level->InputDiscountFactor)) : input;
}

std::shared_ptr<ResourceModel> GetAdjustedResource(const ResourceModel& resource, double factor) {
    return resource.MultiplyAndCopy(factor);
}

} // namespace Trelk::Core::inline Utils::ProficiencyExtensions
