/*
 * Turns the "features" array of a response into models and upserts them one by one into the shared
 * features model.
 */
#include "app/clients/GameFeatureClient.h"

#include "app/dtos/GameFeatureDTO.h"
#include "app/models/GameFeaturesModel.h"
#include "platform/json/Records.h"

namespace Trelk::Core::inline Clients {
namespace {

std::shared_ptr<GameFeatureModel> ConvertFeature(const GameFeatureDTO& dto) {
    return std::make_shared<GameFeatureModel>(GameFeatureModel{dto.Name, dto.Active});
}

} // namespace

void GameFeatureClient::UpdateFromResponse(const Json& response) {
    for (const auto& dto : FromJson<std::vector<GameFeatureDTO>>(response.At("features"))) {
        _gameFeaturesModel.Upsert(ConvertFeature(dto));
    }
    // Set after the loop, so an observer finds this response's features in place; an exception
    // above leaves the flag unchanged.
    _gameFeaturesModel.IsInitialized.Set(true);
}

} // namespace Trelk::Core::inline Clients
