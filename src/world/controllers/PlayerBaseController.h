#pragma once

#include "platform/async/Task.h"
#include "platform/di/Container.h"
#include "world/models/PlayerBaseModel.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class GameBalancingModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Clients {
class AccountClient;
class IBadgeClient;
class PlayerBaseClient;
} // namespace Trelk::Core::inline Clients

namespace Trelk::Core::inline Utils {
class ErrorHandlerBuilder;
} // namespace Trelk::Core::inline Utils

namespace Trelk::Core::inline Controllers {

/// Upgrades buildings, and keeps track of which can be upgraded, which ruin is next and whether it can be restored.
class PlayerBaseController : public IInitializable, public Owner {
public:
    PlayerBaseController(PlayerBaseClient& client, PlayerBaseModel& playerBase,
                         std::shared_ptr<ErrorHandlerBuilder> errors, AccountModel& account,
                         const GameBalancingModel& balancing, PlayerBaseViewModel& viewModel,
                         AccountClient& accountClient, IBadgeClient& badges);

    void Initialize() override;
    void UpdatePlayerBase();

    /// A failure is shown to the player, and fails the task too.
    Task<> UpgradeBuilding(BuildingType buildingType);
    void SetBuildingUpgradeAnimationIsRunning(bool value) { _viewModel.IsBuildingUpgradeAnimationRunning.Set(value); }

private:
    void UpdateBuildingModels();
    void UpdateBuildingModel(BuildingModel& building);
    void CheckNextBuildingToRestore();
    std::shared_ptr<BuildingModel> GetNextBuildingToRestore() const;
    void UpdateRestorableBuildingsBadge();

    PlayerBaseClient& _client;
    PlayerBaseModel& _playerBase;
    std::shared_ptr<ErrorHandlerBuilder> _errors;
    AccountModel& _account;
    const GameBalancingModel& _balancing;
    PlayerBaseViewModel& _viewModel;
    AccountClient& _accountClient;
    IBadgeClient& _badges;
};

} // namespace Trelk::Core::inline Controllers
