/*
 * Works out from the buildings and the account level which buildings can be upgraded, which ruin
 * comes next and whether the badge shows 0 or 1. Initialize ties changes of the level and of
 * building definitions to UpdatePlayerBase, which runs the three steps in a fixed order because
 * the badge reads what the first two wrote. UpgradeBuilding sends the request through the client
 * and refreshes the upgrade flags afterwards.
 */
#include "world/controllers/PlayerBaseController.h"

#include "app/utils/ReactiveExtensionMethods.h"
#include "app/utils/Utils.h"
#include "backend/utils/ErrorHandlers.h"
#include "engagement/clients/BadgeClient.h"
#include "state/clients/AccountClient.h"
#include "state/models/AccountModel.h"
#include "state/models/GameBalancingModel.h"
#include "world/clients/PlayerBaseClient.h"

namespace Trelk::Core::inline Controllers {

PlayerBaseController::PlayerBaseController(PlayerBaseClient& client, PlayerBaseModel& playerBase,
                                           std::shared_ptr<ErrorHandlerBuilder> errors, AccountModel& account,
                                           const GameBalancingModel& balancing, PlayerBaseViewModel& viewModel,
                                           AccountClient& accountClient, IBadgeClient& badges)
    : _client(client),
      _playerBase(playerBase),
      _errors(std::move(errors)),
      _account(account),
      _balancing(balancing),
      _viewModel(viewModel),
      _accountClient(accountClient),
      _badges(badges) {}

void PlayerBaseController::Initialize() {
    _badges.ResetBadgeCount(BadgeType::RESTORABLE_BUILDINGS, {});
    _account.SubscribeToLevelIndex(Life(), _balancing.Levels, [this](int) { UpdatePlayerBase(); });
    // A new definition on one building can meet the requirement of another, so the whole base is
    // worked out again and not just the building that changed.
    ObserveAll(_playerBase.BuildingInstances).Subscribe(Life(), [this](const std::shared_ptr<BuildingModel>& building) {
        building->Definition.Subscribe(Life(), [this] { UpdatePlayerBase(); });
    });
    UpdatePlayerBase();
}

void PlayerBaseController::UpdatePlayerBase() {
    UpdateBuildingModels();
    CheckNextBuildingToRestore();
    UpdateRestorableBuildingsBadge();
}

Task<> PlayerBaseController::UpgradeBuilding(BuildingType buildingType) {
    const auto handler =
        _errors->WithMessage(fmt::format("There was an error upgrading the {}", buildingType)).Create();
    // A failed request leaves the coroutine at this await, so the flags and the account are
    // refreshed only after a success.
    co_await WithErrorHandler(LogExceptionIfFaulted(_client.UpgradeBuilding(buildingType)), handler);
    UpdateBuildingModels();
    if (buildingType == BuildingType::WORKSHOP) {
        // Only the account's own answer carries the skill points that the new level grants.
        co_await _accountClient.FetchAndUpdateAccount();
    }
}

void PlayerBaseController::UpdateBuildingModels() {
    for (const auto buildings = _playerBase.BuildingInstances.Items(); const auto& building : buildings) {
        UpdateBuildingModel(*building);
    }
}

void PlayerBaseController::UpdateBuildingModel(BuildingModel& building) {
    // Resources are left to the views, which follow the cost themselves.
    const auto next = building.UpgradeDefinition();
    // Without a next definition the chain stops before next is dereferenced, and the flag is
    // false. The level test is inclusive: a required level of 5 passes at index 5 and fails at
    // index 4.
    building.CanBeUpgraded.Set(next &&
                               _account.GetLevelIndex(_balancing.Levels) >= next->RequiredAccountLevel.Value() &&
                               _playerBase.HasRequiredBuildingsForUpgrade(*next));
}

void PlayerBaseController::CheckNextBuildingToRestore() {
    _viewModel.NextBuildingToRestore.Set(GetNextBuildingToRestore());
}

std::shared_ptr<BuildingModel> PlayerBaseController::GetNextBuildingToRestore() const {
    auto ruins = _playerBase.BuildingInstances.Items();
    // Filters a local list, so the player base keeps its buildings. HasUpgrade is tested before
    // UpgradeDefinition is dereferenced. The account level is not tested, so the ruin chosen may
    // still be out of the player's reach.
    std::erase_if(ruins, [this](const auto& building) {
        return building->Level() != 0 || !building->HasUpgrade() ||
               !_playerBase.HasRequiredBuildingsForUpgrade(*building->UpgradeDefinition());
    });
    // Of equal levels the first in the list wins: for 7, 3, 3 the second entry is taken. An empty
    // list gives end, which becomes null below.
    const auto first = std::ranges::min_element(
        ruins, {}, [](const auto& ruin) { return ruin->UpgradeDefinition()->RequiredAccountLevel.Value(); });
    return first == ruins.end() ? nullptr : *first;
}

void PlayerBaseController::UpdateRestorableBuildingsBadge() {
    const auto next = _viewModel.NextBuildingToRestore.Value();
    _badges.SetBadgeCount(BadgeType::RESTORABLE_BUILDINGS, {}, next && next->CanBeUpgraded.Value() ? 1 : 0);
}

} // namespace Trelk::Core::inline Controllers
