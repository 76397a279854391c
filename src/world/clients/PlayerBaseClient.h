#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"
#include "state/models/BuildingType.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class PlayerBaseModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Converter {
class BuildingConverter;
class PlayerBaseConverter;
} // namespace Trelk::Core::inline Converter

namespace Trelk::Core::inline Clients {

class IGraphQLClient;
class UserActionsBatchClient;

/// Reads the account's buildings, and asks the server to upgrade them.
class PlayerBaseClient : public Owner {
public:
    PlayerBaseClient(IGraphQLClient& graphQL, const PlayerBaseConverter& baseConverter,
                     const BuildingConverter& buildingConverter, PlayerBaseModel& playerBase, AccountModel& account,
                     UserActionsBatchClient& actions);

    static std::string PlayerBaseAccountFragments();
    /// The configuration must have been read first.
    void UpdateHalvoraFromAccount(const Json& account);
    Task<> FetchPlayerBase();

    /// Neither the level nor the balances change before the server has answered.
    Task<> UpgradeBuilding(BuildingType buildingType);

private:
    IGraphQLClient& _graphQL;
    const PlayerBaseConverter& _baseConverter;
    const BuildingConverter& _buildingConverter;
    PlayerBaseModel& _playerBase;
    AccountModel& _account;
    UserActionsBatchClient& _actions;
};

} // namespace Trelk::Core::inline Clients
