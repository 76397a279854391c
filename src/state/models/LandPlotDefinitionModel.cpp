/*
 * Copies a plot's configuration record into fields that stay constant, and builds one shared area
 * definition for each area record, in the order of the record.
 */
#include "state/models/LandPlotDefinitionModel.h"

#include "state/models/AreaDefinitionModel.h"

namespace Trelk::Core::inline Models {

LandPlotDefinitionModel::LandPlotDefinitionModel(const LandPlotDefinitionDTO& definition)
    : Name(definition.Name),
      UnlockLevel(definition.UnlockLevel),
      IsAlwaysVisible(definition.AlwaysVisible),
      EventName(definition.EventName) {
    for (const auto& area : definition.Areas) {
        Areas.push_back(std::make_shared<AreaDefinitionModel>(area));
    }
}

} // namespace Trelk::Core::inline Models
