#pragma once

#include "platform/reactive/ObservableList.h"
#include "platform/reactive/Property.h"

namespace Trelk::Core::inline Models {

class AreaModel;
class BoosterModel;
class FactoryModel;

/// One land plot of a town, with one area for each slot of its definition.
class LandPlotModel : public std::enable_shared_from_this<LandPlotModel> {
public:
    /// Without an id the plot is the client's own invention: it gets a new id and starts locked.
    explicit LandPlotModel(std::optional<std::string> id = {});

    const std::string& Id() const { return _id; }
    bool operator==(const LandPlotModel& other) const;
    /// Areas in slots that both plots have stay as they are, so that their views and runs survive.
    void UpdateFrom(const LandPlotModel& other);

    /// Null when the plot has no such slot.
    std::shared_ptr<AreaModel> GetArea(int landPlotPosition) const;
    std::vector<std::shared_ptr<FactoryModel>> GetAllFactories() const;

    Property<std::string> Name;
    ObservableList<std::shared_ptr<AreaModel>> Areas;
    Property<bool> IsLocked;
    Property<std::shared_ptr<BoosterModel>> Booster;
    /// False in a visited town, where nothing can be operated.
    bool IsInMyWorld = true;

private:
    std::string _id;
};

} // namespace Trelk::Core::inline Models
