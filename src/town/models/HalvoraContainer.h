#pragma once

#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {

/// Finds the town's building templates, which are named after their resource: "CLAY" has town/producers/Clay.
class HalvoraContainer {
public:
    /// None, with a logged error, for a resource without a building.
    Template GetProduceBuildingPrefab(std::string_view type) const;
    /// The mud ruin stands in for every resource without a ruin of its own.
    Template GetRuinPrefab(std::string_view type) const;
};

} // namespace Trelk::Core::inline Models
