/*
 * Serves the global world map from the server, with a cache of chunks in between.
 * GetTilesForChunks splits the requested chunks into held and missing ones, fetches the missing
 * ones in a single query and files each returned tile under the chunk that its coordinate falls
 * in. Claims and region metadata bypass the cache. The configuration client at the end fills the
 * map's settings from a larger response.
 */
#include "world/clients/WorldMapClient.h"

#include "backend/clients/Fragments.h"
#include "backend/clients/IGraphQLClient.h"
#include "platform/json/Records.h"
#include "state/models/AccountModel.h"
#include "world/utils/WorldMapUtil.h"

namespace Trelk::Core::inline Clients {

WorldMapClient::WorldMapClient(IGraphQLClient& graphQL, AccountModel& account,
                               const WorldMapConfigurationModel& configuration)
    : _graphQL(graphQL), _account(account), _configuration(configuration) {}

void WorldMapClient::ClaimSpotInWorldMap() {
    // The task is not awaited, so the caller learns of the result through the account's
    // GlobalCoordinate.
    Claim();
}

Task<> WorldMapClient::Claim() {
    const Json data = co_await _graphQL.Fetch("mutation ClaimSpotInWorldMap { claimSpotInWorldMap { " +
                                              Fragments::CoordinateFragment + " } }");
    _account.GlobalCoordinate.Set(CoordinateModel(FromJson<CoordinateDTO>(data.At("claimSpotInWorldMap"))));
}

Task<std::vector<RegionMetadataModel>> WorldMapClient::GetRegionsMetadata() {
    const Json data =
        co_await _graphQL.Fetch("query FetchRegionsMetadata { " + Fragments::WorldMapRegionMetadataFragment + " }");
    const auto records = FromJson<std::vector<RegionMetadataDTO>>(data.At("regionsMetadata"));
    // Builds each model from its record through the range constructor, which keeps the order.
    co_return std::vector<RegionMetadataModel>(records.begin(), records.end());
}

Task<std::vector<std::shared_ptr<GlobalWorldMapTileModel>>>
WorldMapClient::GetTilesForChunks(std::vector<CoordinateModel> chunkCoordinates) {
    std::vector<std::shared_ptr<GlobalWorldMapTileModel>> tiles;
    std::vector<std::string> placeholders;
    auto input = Json::Array();
    for (const CoordinateModel& chunk : chunkCoordinates) {
        const std::string key = chunk.ToString();
        // A chunk listed twice in one call is caught here as well: its second occurrence finds the
        // placeholder of the first, which is still empty, and so adds neither tiles nor a second
        // request.
        if (const auto cached = _chunks.find(key); cached != _chunks.end()) {
            std::ranges::copy(cached->second->GetAll(), std::back_inserter(tiles));
            continue;
        }
        // Held before the request goes out, so that a call that overlaps this one does not ask for it too.
        _chunks.emplace(key, std::make_shared<GlobalWorldMapChunkModel>(chunk));
        // Remembers which chunks this call added, so that a failure takes back those and leaves
        // the chunks held before.
        placeholders.push_back(key);
        input.Add(ToJson(CoordinateDTO{chunk.X, chunk.Y}));
    }

    Json data;
    try {
        data = co_await _graphQL.Fetch("query FetchWorldMapChunks ($input: [CoordinateInput!]!){ "
                                       "fetchWorldMapChunks(input: $input) { " +
                                           Fragments::GlobalWorldMapTileFragment + " } }",
                                       Json::Object({{"input", input}}));
    } catch (...) {
        // Else the chunks would stay empty, and never be asked for again, until the scene is built anew.
        for (const std::string& key : placeholders) {
            _chunks.erase(key);
        }
        // Rethrown after the cleanup, so the caller still sees the failure and a later call can
        // ask again.
        throw;
    }

    for (const auto& record : FromJson<std::vector<GlobalWorldMapTileDTO>>(data.At("fetchWorldMapChunks"))) {
        auto tile = std::make_shared<GlobalWorldMapTileModel>(record);
        // The answer is one flat list over all chunks, so a tile's chunk has to be worked out from
        // its coordinate. The key must have the same text form as the one used for the
        // placeholder, or the lookup misses.
        const auto chunk = CoordinateModel(
            WorldMapUtil::GetChunkPositionForCoordinate(*tile->GlobalCoordinate, WorldMapUtil::ChunkSize));
        const auto held = _chunks.find(chunk.ToString());
        if (held == _chunks.end()) {
            Log::Warning("The base at {} lies in no chunk that was asked for", tile->Id());
            continue;
        }
        // Stored before the move below, which leaves tile empty.
        held->second->Upsert(tile);
        tiles.push_back(std::move(tile));
    }
    co_return tiles;
}

std::string WorldMapConfigurationClient::WorldMapConfigurationFragment() {
    // The field name here is the key that UpdateConfigFromResponse reads, so the two must stay
    // equal.
    return "worldMapConfiguration { " + Fragments::WorldMapConfigurationFragment + " }";
}

void WorldMapConfigurationClient::UpdateConfigFromResponse(const Json& configuration) {
    _configuration.UpdateFrom(FromJson<WorldMapConfigurationDTO>(configuration.At("worldMapConfiguration")));
}

} // namespace Trelk::Core::inline Clients
