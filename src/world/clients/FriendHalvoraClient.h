#pragma once

#include "platform/async/Task.h"
#include "world/models/FriendHalvoraModel.h"

namespace Trelk::Core::inline Models {
class GameBalancingModel;
class PlayerBaseModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class BuildingConverter;
class HalvoraConverter;
class MineConverter;
class ResourceConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;
class LandPlotClient;

/// Fetches another player's town to look at.
class FriendHalvoraClient : public Owner {
public:
    FriendHalvoraClient(IGraphQLClient& graphQL, const LandPlotClient& landPlots, const MineConverter& mines,
                        const HalvoraConverter& towns, const GameBalancingModel& balancing,
                        const ResourceConverter& resources, const BuildingConverter& buildings);

    /// Null, with the reason in the log, when the server knows no town of that player.
    Task<std::shared_ptr<FriendHalvoraModel>> FetchHalvoraByUserId(std::string uid);

private:
    std::shared_ptr<FriendHalvoraModel> Read(const Json& town) const;

    IGraphQLClient& _graphQL;
    const LandPlotClient& _landPlots;
    const MineConverter& _mines;
    const HalvoraConverter& _towns;
    const GameBalancingModel& _balancing;
    const ResourceConverter& _resources;
    const BuildingConverter& _buildings;
};

} // namespace Trelk::Core::inline Clients
