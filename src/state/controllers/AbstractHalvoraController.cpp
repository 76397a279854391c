/*
 * Extends an area's factory list with null entries, which are open slots without a factory; an
 * area without a symbol gets none.
 */
#include "state/controllers/AbstractHalvoraController.h"

#include "state/models/AreaModel.h"

namespace Trelk::Core::inline Controllers {

void AbstractHalvoraController::UpdateAreaPlots(AreaModel& area) const {
    const std::string symbol = area.Symbol.Value();
    if (symbol.empty()) {
        return;
    }
    if (!area.Definition) {
        throw std::runtime_error(fmt::format("Area definition not found for area {} with symbol {}", area.Id, symbol));
    }
    for (int slot = 0; slot < area.Definition->FactorySlotsCount; ++slot) {
        // With two entries and four slots, slots 0 and 1 are passed over, and 2 and 3 depend on
        // the level.
        if (slot >= area.Factories.Count() && PlayerLevel() >= _configuration.GetLevelForBuildingFactory(area, slot)) {
            area.Factories.Add(nullptr);
        }
    }
}

} // namespace Trelk::Core::inline Controllers
