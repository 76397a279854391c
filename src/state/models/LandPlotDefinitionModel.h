#pragma once

#include "state/dtos/LandPlotDTO.h"

namespace Trelk::Core::inline Models {
struct AreaDefinitionModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Models {

/// A configured land plot and its area slots.
class LandPlotDefinitionModel {
public:
    explicit LandPlotDefinitionModel(const LandPlotDefinitionDTO& definition);

    bool IsEvent() const { return !EventName.empty(); }

    const std::string Name;
    /// The account level index from which the plot can be unlocked.
    const int UnlockLevel;
    /// Shown, locked, even when its event is not running.
    const bool IsAlwaysVisible;
    /// The skin name of the plot's event; empty for an ordinary plot.
    const std::string EventName;
    std::vector<std::shared_ptr<AreaDefinitionModel>> Areas;
};

} // namespace Trelk::Core::inline Models
