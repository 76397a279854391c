/*
 * Looks up the ad counters of the account and claims the reward of an ad. Lookups and pushed
 * counts both go through GetAdWatchCountModel, so they share one model per placement key.
 * SkipAdWatch leaves the counter alone; the handler updates it when the server's push arrives.
 */
#include "services/controllers/RewardedAdController.h"

#include "backend/clients/UserActionsBatchClient.h"
#include "platform/json/Records.h"
#include "platform/log/Log.h"
#include "services/clients/RewardedAdClient.h"
#include "state/models/AccountModel.h"
#include "state/models/AdWatchCountModel.h"

namespace Trelk::Core::inline Controllers {

std::string RewardedAdController::GetAdPlacementKey(std::string_view placement) {
    const auto underscore = placement.find('_');
    return underscore == std::string_view::npos ? "minebooster" : ToLower(placement.substr(0, underscore));
}

Task<std::shared_ptr<AdWatchCountModel>> RewardedAdController::GetAdWatchCountModel(std::string placement,
                                                                                    bool normalizePlacementKey) {
    // Before this, a counter could be missing only because the account is not filled yet, and a
    // second one would be added.
    co_await NextValue(Life(), WhenInitialized(_account));
    const std::string key = normalizePlacementKey ? GetAdPlacementKey(placement) : placement;
    // Keep any co_await out from between this lookup and the Add, or another caller could add the
    // same key meanwhile.
    auto counter = _account.AdWatchCounts.Find([&](const auto& held) { return held->AdPlacement == key; });
    if (!counter) {
        counter = std::make_shared<AdWatchCountModel>(key);
        _account.AdWatchCounts.Add(counter);
    }
    co_return counter;
}

// The strings are taken by value, as the coroutine still needs them after it has been suspended.
Task<> RewardedAdController::SkipAdWatch(std::string adPlacement, std::optional<std::string> customData) {
    // The server must first know of the power that was spent, or the mine that was built.
    co_await _userActions.SendEverything();
    if (!co_await _client.SkipAdWatch(adPlacement, customData)) {
        throw std::runtime_error(fmt::format("The server refused the reward of {}", adPlacement));
    }
}

Task<> RewardedAdWatchCountHandler::HandleMessage(Json data) {
    const Json& pushed = data.Get("adWatchCount");
    if (pushed.IsNull()) {
        Log::Warning("Received server message {0} without adWatchCount", MessageType());
        co_return;
    }
    const auto dto = FromJson<AdWatchCountDTO>(pushed);
    // The pushed placement is already a key. Normalizing it again would turn "batteryfill", which
    // has no "_", into "minebooster".
    const auto counter = co_await _controller.GetAdWatchCountModel(dto.AdPlacement, false);
    // Updates the held model in place, so that those who already have it see the new count.
    counter->UpdateFrom(AdWatchCountModel(dto));
}

} // namespace Trelk::Core::inline Controllers
