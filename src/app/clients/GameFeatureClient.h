#pragma once

#include "platform/json/Json.h"

namespace Trelk::Core::inline Models {
class GameFeaturesModel;
}

namespace Trelk::Core::inline Clients {

/// The feature flags' slice of the start-up query.
class GameFeatureClient {
public:
    explicit GameFeatureClient(GameFeaturesModel& gameFeaturesModel) : _gameFeaturesModel(gameFeaturesModel) {}

    static std::string GameFeaturesQueryFragments() { return "features { name active }"; }

    /// A flag that the answer no longer lists keeps its last value.
    void UpdateFromResponse(const Json& response);

private:
    GameFeaturesModel& _gameFeaturesModel;
};

} // namespace Trelk::Core::inline Clients
