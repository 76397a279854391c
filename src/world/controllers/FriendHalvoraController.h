#pragma once

#include "auth/controllers/IFriendVisits.h"
#include "platform/async/Task.h"
#include "state/controllers/AbstractHalvoraController.h"
#include "world/models/FriendHalvoraModel.h"

namespace Trelk::Core::inline Models {
class FullProfileModel;
class PageModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class FriendHalvoraClient;
}

namespace Trelk::Core::inline Controllers {

/// Leads the player into another player's town, which the town's views then read through it. Nothing of the
/// visit changes either town.
class FriendHalvoraController : public AbstractHalvoraController, public IFriendVisits {
public:
    FriendHalvoraController(FriendHalvoraClient& client, PageModel& pages,
                            const HalvoraConfigurationModel& configuration);

    int PlayerLevel() const override;
    /// A visited town is handed its plots at once: nothing streams in later.
    Subscription AddLandPlotsRepositoryObserver(const LifetimeToken& owner,
                                                LandPlotObserver onLandPlotChanged) override;
    double GetResourceAmount(std::string_view symbol) const override;
    std::shared_ptr<BuildingModel> GetBuildingModel(BuildingType type) const override;

    /// Fetches the town and opens its page. Without a town it fails, and the page and the last town stay.
    Task<> VisitFriendHalvora(std::shared_ptr<FullProfileModel> profile) override;

    /// Whether one of the town's plots belongs to an event.
    bool IsEventActive() const;
    const std::shared_ptr<FullProfileModel>& LatestVisitedProfile() const override { return _latestVisitedProfile; }
    std::vector<std::shared_ptr<LandPlotModel>> GetLandPlotsModels() const;

private:
    FriendHalvoraClient& _client;
    PageModel& _pages;
    std::shared_ptr<FriendHalvoraModel> _model;
    std::shared_ptr<FullProfileModel> _latestVisitedProfile;
};

} // namespace Trelk::Core::inline Controllers
