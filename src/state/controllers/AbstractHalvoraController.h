#pragma once

#include "state/models/BuildingType.h"
#include "state/models/HalvoraConfigurationModel.h"

namespace Trelk::Core::inline Models {
class BuildingModel;
class LandPlotModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {

/// What the town's views ask of a town, be it the player's own or a friend's.
class AbstractHalvoraController : public Owner {
public:
    using LandPlotObserver = std::function<void(const std::shared_ptr<LandPlotModel>&)>;

    explicit AbstractHalvoraController(const HalvoraConfigurationModel& configuration)
        : _configuration(configuration) {}

    /// The level index of the town's owner.
    virtual int PlayerLevel() const = 0;
    /// Reports each land plot that the town has, then each one that it gains.
    virtual Subscription AddLandPlotsRepositoryObserver(const LifetimeToken& owner,
                                                        LandPlotObserver onLandPlotChanged) = 0;
    virtual double GetResourceAmount(std::string_view symbol) const = 0;
    virtual std::shared_ptr<BuildingModel> GetBuildingModel(BuildingType type) const = 0;

    /// Opens the factory slots that the owner's level allows. It never closes one.
    void UpdateAreaPlots(AreaModel& area) const;

    const HalvoraConfigurationModel& Configuration() const { return _configuration; }

    /// Null when there is none.
    std::shared_ptr<LandPlotDefinitionModel> GetLandPlotDefinitionByName(std::string_view landPlotName) const {
        return _configuration.GetLandPlotDefinitionByName(landPlotName);
    }

    LandPlotDefinitionList GetLandPlotsForEvent(std::string_view eventSkinName) const {
        return _configuration.GetLandPlotDefinitionsByEventName(eventSkinName);
    }

private:
    const HalvoraConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Controllers
