/*
 * Merges another plot's state into this one and hands out its areas and factories, passing the
 * plot's own link and flag down to the areas.
 */
#include "state/models/LandPlotModel.h"

#include "backend/utils/CollectionDiff.h"
#include "platform/numerics/Uuid.h"
#include "platform/text/Strings.h"
#include "state/models/AreaModel.h"

namespace Trelk::Core::inline Models {

LandPlotModel::LandPlotModel(std::optional<std::string> id) : IsLocked(!id), _id(id ? *id : Uuid::V7()) {}

bool LandPlotModel::operator==(const LandPlotModel& other) const {
    return EqualsIgnoreCase(_id, other._id);
}

void LandPlotModel::UpdateFrom(const LandPlotModel& other) {
    Name.Set(other.Name.Value());
    // Runs before the diff, so that an area already points to this plot when it enters `Areas`.
    // The plot must be held by a shared_ptr, or the link is empty.
    for (const auto& area : other.Areas) {
        // An area that the merge takes over outlives the plot that it came with.
        area->LandPlot = weak_from_this();
    }
    CollectionDiff::ApplyEquatableDiff(Areas, other.Areas.Items());
    IsLocked.Set(other.IsLocked.Value());
    Booster.Set(other.Booster.Value());
}

std::shared_ptr<AreaModel> LandPlotModel::GetArea(int landPlotPosition) const {
    const auto area = Areas.Find([&](const auto& each) { return each->LandPlotPosition == landPlotPosition; });
    if (area) {
        // Refreshed at each lookup; reading `Areas` directly skips this step.
        area->IsInMyWorld = IsInMyWorld;
    }
    return area;
}

std::vector<std::shared_ptr<FactoryModel>> LandPlotModel::GetAllFactories() const {
    std::vector<std::shared_ptr<FactoryModel>> factories;
    for (const auto& area : Areas) {
        // An empty slot holds null and is left out, so positions in the result are not slot
        // numbers.
        std::ranges::copy_if(area->Factories, std::back_inserter(factories),
                             [](const auto& slot) { return slot != nullptr; });
    }
    return factories;
}

} // namespace Trelk::Core::inline Models
