#pragma once

#include "platform/async/Task.h"
#include "world/models/WorldMapModels.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Clients {

class IGraphQLClient;

/// The global world map's operations: the player's spot, the regions, and the bases by chunk, which it keeps.
class WorldMapClient : public Owner {
public:
    WorldMapClient(IGraphQLClient& graphQL, AccountModel& account, const WorldMapConfigurationModel& configuration);

    /// Asks for the player's spot and returns at once; the answer becomes the account's coordinate.
    void ClaimSpotInWorldMap();
    /// In the server's order. Each call asks again.
    Task<std::vector<RegionMetadataModel>> GetRegionsMetadata();
    /// The bases of those chunks: the ones already held first, then the fetched ones. A chunk is fetched once.
    Task<std::vector<std::shared_ptr<GlobalWorldMapTileModel>>>
    GetTilesForChunks(std::vector<CoordinateModel> chunkCoordinates);

private:
    Task<> Claim();

    IGraphQLClient& _graphQL;
    AccountModel& _account;
    const WorldMapConfigurationModel& _configuration;
    /// By the text of a chunk's coordinate; never emptied while the scene lasts.
    std::unordered_map<std::string, std::shared_ptr<GlobalWorldMapChunkModel>> _chunks;
};

/// The map's slice of the start-up configuration.
class WorldMapConfigurationClient {
public:
    explicit WorldMapConfigurationClient(WorldMapConfigurationModel& configuration) : _configuration(configuration) {}

    static std::string WorldMapConfigurationFragment();
    void UpdateConfigFromResponse(const Json& configuration);

private:
    WorldMapConfigurationModel& _configuration;
};

} // namespace Trelk::Core::inline Clients
