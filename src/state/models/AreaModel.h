#pragma once

#include "state/models/AreaDefinitionModel.h"
#include "state/models/StorageModel.h"

namespace Trelk::Core::inline Models {

class BoosterModel;
class FactoryModel;
class LandPlotModel;
class MineModel;
class ZibHutModel;

/// One place on a land plot: its product, its workers, its factory slots and its storage.
class AreaModel : public Owner {
public:
    /// An area without an id has not been bought: it gets a new id and starts locked. Raises without a definition.
    AreaModel(std::optional<std::string> id, const std::shared_ptr<LandPlotModel>& landPlot, int landPlotPosition,
              std::shared_ptr<AreaDefinitionModel> definition);

    /// An area is known by its position on its plot, not by its id.
    bool operator==(const AreaModel& other) const { return LandPlotPosition == other.LandPlotPosition; }
    /// Merges the factories slot by slot.
    void UpdateFrom(const AreaModel& other);

    bool IsFlexibleArea() const { return Definition->IsFlexibleArea(); }
    int TotalAssignedBoosters() const { return BoosterAmount.Value() + EventBoosterAmount.Value(); }
    /// The booster of the area's plot, or null.
    std::shared_ptr<BoosterModel> LandPlotBooster() const;
    /// The factories without the empty slots.
    std::vector<std::shared_ptr<FactoryModel>> PresentFactories() const;

    /// What enters a slot from now on; null for a slot that opens empty.
    Stream<std::shared_ptr<FactoryModel>> ObserveNewFactoriesAdded() const;
    /// The same, after what each slot holds now.
    Stream<std::shared_ptr<FactoryModel>> ObserveAllFactories() const;

    std::string Id;
    /// False in a visited town.
    bool IsInMyWorld = true;
    /// Empty while the area has no product.
    Property<std::string> Symbol;
    StorageModel Storage;
    Property<bool> IsLocked;
    /// One entry for each open slot; null is an empty slot.
    ObservableList<std::shared_ptr<FactoryModel>> Factories;
    /// These two are set only in a visited town. The player's own are in `HalvoraModel`.
    std::shared_ptr<MineModel> Mine;
    std::shared_ptr<ZibHutModel> ZibHut;
    /// The normal workers and the event workers.
    Property<int> BoosterAmount;
    Property<int> EventBoosterAmount;
    std::weak_ptr<LandPlotModel> LandPlot;
    int LandPlotPosition;
    std::shared_ptr<AreaDefinitionModel> Definition;

private:
    void MergeFactories(const AreaModel& other);
};

} // namespace Trelk::Core::inline Models
