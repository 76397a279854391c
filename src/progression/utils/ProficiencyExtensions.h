#pragma once

#include "progression/models/ProficiencyConfigModel.h"

namespace Trelk::Core::inline Models {
class ResourceModel;
} // namespace Trelk::Core::inline Models

/// What a factory's inputs come to at a proficiency level.
namespace Trelk::Core::inline Utils::ProficiencyExtensions {

using Level = std::shared_ptr<ProficiencyResourceConfigModel::Level>;

/// Discounted copies; without a level, the inputs themselves.
std::vector<std::shared_ptr<ResourceModel>> GetAdjustedInput(const Level& level,
                                                             std::vector<std::shared_ptr<ResourceModel>> inputs);
std::shared_ptr<ResourceModel> GetAdjustedInput(const Level& level, const std::shared_ptr<ResourceModel>& input);

std::shared_ptr<ResourceModel> GetAdjustedResource(const ResourceModel& resource, double factor);

} // namespace Trelk::Core::inline Utils::ProficiencyExtensions
