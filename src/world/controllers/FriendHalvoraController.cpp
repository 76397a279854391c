/*
 * Holds the town being visited and answers the town views' questions from it. _model is null until
 * a first visit succeeds, and until then the readers fall back to zero, null, false or an empty
 * list. A visit fetches the town, stores it and then switches the page.
 */
#include "world/controllers/FriendHalvoraController.h"

#include "auth/models/FullProfileModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "ui/models/PageModel.h"
#include "world/clients/FriendHalvoraClient.h"

namespace Trelk::Core::inline Controllers {

FriendHalvoraController::FriendHalvoraController(FriendHalvoraClient& client, PageModel& pages,
                                                 const HalvoraConfigurationModel& configuration)
    : AbstractHalvoraController(configuration), _client(client), _pages(pages) {}

int FriendHalvoraController::PlayerLevel() const {
    return _model ? _model->PlayerLevel : 0;
}

Subscription FriendHalvoraController::AddLandPlotsRepositoryObserver(const LifetimeToken&, LandPlotObserver) {
    // Ignores both arguments and returns an empty subscription, so the observer is never called.
    return {};
}

double FriendHalvoraController::GetResourceAmount(std::string_view symbol) const {
    return _model ? _model->GetResourceAmount(symbol) : 0;
}

std::shared_ptr<BuildingModel> FriendHalvoraController::GetBuildingModel(BuildingType type) const {
    return _model ? _model->GetBuildingModel(type) : nullptr;
}

Task<> FriendHalvoraController::VisitFriendHalvora(std::shared_ptr<FullProfileModel> profile) {
    // Stored before the fetch, so it names the latest player asked for even if the visit then
    // fails and _model still holds an earlier town.
    _latestVisitedProfile = profile;
    auto model = co_await _client.FetchHalvoraByUserId(profile->UID);
    if (!model) {
        // The page would read a town that is not there.
        throw std::runtime_error(fmt::format("There is no town of {} to visit", profile->UID));
    }
    // Must precede the page change: views that open with the page read the town through this
    // controller.
    _model = std::move(model);
    _pages.CurrentPage.Set(Page::FRIENDS_HALVORA);
}

bool FriendHalvoraController::IsEventActive() const {
    return _model && std::ranges::any_of(_model->LandPlots, [this](const auto& plot) {
               const auto definition = GetLandPlotDefinitionByName(plot->Name.Value());
               // A plot whose name has no definition does not count as an event's.
               return definition && definition->IsEvent();
           });
}

std::vector<std::shared_ptr<LandPlotModel>> FriendHalvoraController::GetLandPlotsModels() const {
    return _model ? _model->LandPlots : std::vector<std::shared_ptr<LandPlotModel>>();
}

} // namespace Trelk::Core::inline Controllers
