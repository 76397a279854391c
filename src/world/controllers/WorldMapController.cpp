/*
 * Waits for the configuration, the account and the features, then follows the account's level and
 * claims a spot on the world map when the level is high enough. The watch has a lifetime of its
 * own, so it can end before the controller does. Tile and region requests go straight to the
 * client, and the stored claimed flag plays no part in the claiming.
 */
#include "world/controllers/WorldMapController.h"

#include "app/models/GameFeaturesModel.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"
#include "state/models/AccountModel.h"
#include "world/clients/WorldMapClient.h"

namespace Trelk::Core::inline Controllers {

WorldMapController::WorldMapController(AccountModel& account, const WorldMapConfigurationModel& configuration,
                                       const GameFeaturesModel& features, WorldMapClient& client,
                                       Preferences& preferences)
    : _account(account),
      _configuration(configuration),
      _features(features),
      _client(client),
      _preferences(preferences) {
    // The task is not awaited, so the constructor can return before the level is being watched.
    Initialize();
}

Task<> WorldMapController::Initialize() {
    co_await WhenAll({NextValue(Life(), WhenInitialized(_configuration)), NextValue(Life(), WhenInitialized(_account)),
                      NextValue(Life(), WhenInitialized(_features))});
    _account.LevelIndex.Subscribe(_levelWatch, [this](int levelIndex) { OnLevelIndex(levelIndex); });
}

void WorldMapController::OnLevelIndex(int levelIndex) {
    // With the feature off the watch stays in place, and the flag is read again at the next level
    // value.
    if (!_features.IsFeatureEnabled(GLOBAL_WORLD_MAP_FEATURE_FLAG)) {
        return;
    }
    if (_account.GlobalCoordinate.Value()) {
        // The spot is for good: nothing more to watch.
        _levelWatch.Reset();
    } else if (levelIndex >= _configuration.UnlockLevel) {
        // Sending the claim does not end the watch; that happens at a later level value, once the
        // coordinate is set.
        _client.ClaimSpotInWorldMap();
    }
}

Task<std::vector<std::shared_ptr<GlobalWorldMapTileModel>>>
WorldMapController::GetTilesForChunks(std::vector<CoordinateModel> chunkCoordinates) {
    return _client.GetTilesForChunks(std::move(chunkCoordinates));
}

Task<std::vector<RegionMetadataModel>> WorldMapController::GetRegionsMetadata() {
    return _client.GetRegionsMetadata();
}

bool WorldMapController::HasClaimedWorldMapSpot() const {
    // A missing entry counts as not claimed, and ignoring case lets the "True" written below match
    // "true".
    return EqualsIgnoreCase(_preferences.GetString(PREFS_KEY_HAS_CLAIMED_WORLD_MAP_SPOT, "False"), "true");
}

void WorldMapController::SetHasClaimedWorldMapSpot(bool hasClaimed) {
    _preferences.SetString(PREFS_KEY_HAS_CLAIMED_WORLD_MAP_SPOT, hasClaimed ? "True" : "False");
}

} // namespace Trelk::Core::inline Controllers
