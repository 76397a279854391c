#pragma once

#include "world/models/WorldMapModels.h"

namespace Trelk {
class Preferences;
}

namespace Trelk::Core::inline Models {
class AccountModel;
class GameFeaturesModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class WorldMapClient;
}

namespace Trelk::Core::inline Controllers {

/// Claims the player's spot on the global world map once their level allows it, and serves the map's data.
class WorldMapController : public Owner {
public:
    static constexpr auto GLOBAL_WORLD_MAP_FEATURE_FLAG = "GLOBAL_WORLD_MAP";
    /// Only that this device has shown the celebration of the spot; the spot itself is the account's.
    static constexpr auto PREFS_KEY_HAS_CLAIMED_WORLD_MAP_SPOT = "HasClaimedWorldMapSpot";

    WorldMapController(AccountModel& account, const WorldMapConfigurationModel& configuration,
                       const GameFeaturesModel& features, WorldMapClient& client, Preferences& preferences);

    Task<std::vector<std::shared_ptr<GlobalWorldMapTileModel>>>
    GetTilesForChunks(std::vector<CoordinateModel> chunkCoordinates);
    Task<std::vector<RegionMetadataModel>> GetRegionsMetadata();

    bool HasClaimedWorldMapSpot() const;
    void SetHasClaimedWorldMapSpot(bool hasClaimed);

private:
    Task<> Initialize();
    void OnLevelIndex(int levelIndex);

    AccountModel& _account;
    const WorldMapConfigurationModel& _configuration;
    const GameFeaturesModel& _features;
    WorldMapClient& _client;
    Preferences& _preferences;
    Lifetime _levelWatch{Life()};
};

} // namespace Trelk::Core::inline Controllers
