/*
 * Drives the overlay of one building. Initialize serves the player's own town and InitializeOther
 * a visited one; both store the building view first and end in FollowBuilding, which takes the
 * model, waits for it or hides the overlay. Once a model is there, its definition, its upgrade
 * flag, the account's resources and the next building to restore feed small refresh methods. The
 * restore panel may also raise an off-screen arrow, which lasts until an upgrade raises the level
 * or the overlay is destroyed.
 */
#include "world/views/buildings/BuildingUIView.h"

#include "engagement/views/badges/BadgeView.h"
#include "engagement/views/tutorial/TutorialPointerView.h"
#include "platform/world/WorldNode.h"
#include "state/models/AccountModel.h"
#include "town/views/plots/PlotUISlotView.h"
#include "ui/factories/OffscreenIndicatorsFactory.h"
#include "ui/views/IInitializer.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/layout/OffScreenIndicatorView.h"
#include "ui/views/navigation/GameView.h"
#include "world/controllers/PlayerBaseController.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BaseBuildingUIView);
HALVORA_COMPONENT(BuildingUIView);

void BaseBuildingUIView::Initialize(AbstractBuildingReactiveView& buildingView) {
    BaseBuildingUIView::InitializeOther(buildingView);
    InitData(GetNode(), buildingView.GetBadgeTypes(), Inactive::Include);
    // Set nowhere else, so an overlay started through InitializeOther alone keeps false and
    // ignores taps.
    _isInMyWorld = true;
}

void BaseBuildingUIView::InitializeOther(AbstractBuildingReactiveView& buildingView) {
    _buildingView = &buildingView;
    InitData(GetNode(), buildingView.GetBuildingType(), Inactive::Include);
}

void BaseBuildingUIView::HandleBuildingClick() {
    if (_isInMyWorld) {
        _buildingView->OnBuildingClick();
    }
}

void BuildingUIView::Initialize(AbstractBuildingReactiveView& buildingView) {
    BaseBuildingUIView::Initialize(buildingView);
    _upgradeButton.OnClick(Life(), [this] { UpgradeBuilding(); });
    if (_tutorialPointer) {
        _tutorialPointer->SetActiveStates(buildingView.PointerActiveOnStates());
    }
    // Comes last because it reads _buildingView and _isInMyWorld, both set by the base call above.
    FollowBuilding();
}

void BuildingUIView::InitializeOther(AbstractBuildingReactiveView& buildingView) {
    BaseBuildingUIView::InitializeOther(buildingView);
    if (_tutorialPointer) {
        _tutorialPointer.GetNode().Destroy();
    }
    // A visited town's buildings carry none of the player's own red dots.
    if (_badgeContainer) {
        _badgeContainer.SetActive(false);
    }
    FollowBuilding();
}

void BuildingUIView::FollowBuilding() {
    GetNode().Set("buildingType", EnumName(_buildingView->GetBuildingType()));
    if (_buildingView->Model) {
        OnBuildingAvailable(_buildingView->Model);
    } else if (_isInMyWorld) {
        // The player may gain the building later, so the overlay stays and starts its work with
        // the event.
        _buildingView->OnBuildingAvailableEvent.Subscribe(Life(),
                                                          [this](const auto& model) { OnBuildingAvailable(model); });
    } else {
        // A visited town that lacks the building shows neither it nor its overlay.
        SetActive(false);
    }
}

void BuildingUIView::OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model) {
    // Stored before the subscriptions, since their handlers read it.
    _buildingModel = model;
    model->Definition.Subscribe(Life(), [this] { HandleBuildingLevelChanged(); });
    model->CanBeUpgraded.Subscribe(Life(), [this] { UpdateUpgradeIndicator(); });
    if (_isInMyWorld) {
        _playerBaseViewModel->NextBuildingToRestore.Subscribe(
            Life(), [this](const auto& building) { HandleNextBuildingToRestoreChanged(building); });
    }
}

void BuildingUIView::HandleBuildingLevelChanged() {
    const int level = _buildingModel->Level();
    const auto next = _buildingModel->UpgradeDefinition();
    // Level 1 with no next definition renders 0, level 1 with a next one renders 1, and level 3
    // with no next one renders 3.
    const bool hasOnlyOneLevel = level == 1 && !next;
    _buildingLevelRenderer->Render(hasOnlyOneLevel ? 0 : level);

    // The old watch belongs to the cost of the former next level. A ruin at level 0 or a building
    // at its last level gets no new one.
    _accountResourceSubscription.Reset();
    UpdateUpgradeIndicator();
    if (level > 0 && next) {
        _accountModel->ObserveResourceAmounts(next->RequiredResources.Items())
            .Subscribe(_accountResourceSubscription, [this] { UpdateUpgradeIndicator(); });
    }
}

void BuildingUIView::UpdateUpgradeIndicator() const {
    const auto next = _buildingModel->UpgradeDefinition();
    // The test of next must stand before its costs are read, because it is null at the last level.
    _upgradeIndicator.SetActive(_isInMyWorld && next && _buildingModel->CanBeUpgraded.Value() &&
                                _accountModel->HasSufficientResources(next->RequiredResources.Items()));
}

void BuildingUIView::HandleNextBuildingToRestoreChanged(const std::shared_ptr<BuildingModel>& building) {
    // Compares types, not pointers; a null building means nothing is next and hides the panel.
    const bool isNext = building && building->Type() == _buildingModel->Type();
    _restoreBuildingContainer.SetActive(isNext);
    if (isNext) {
        RenderData(_restoreBuildingContainer, building, Inactive::Include);
        // Without the reset, each return of the panel would add another watch on the account
        // level.
        _accountLevelSubscriptionForBuildingRestore.Reset();
        _accountModel->LevelIndex.Changed().Subscribe(_accountLevelSubscriptionForBuildingRestore,
                                                      [this] { InstantiateOffScreenIndicatorIfRequired(); });
        // Covers an account whose level is already high enough, without waiting for a change.
        InstantiateOffScreenIndicatorIfRequired();
    }
}

void BuildingUIView::InstantiateOffScreenIndicatorIfRequired() {
    // Asked afresh because the level watch is not dropped when another building becomes next, so a
    // level change can arrive after this one's turn.
    const auto& building = _playerBaseViewModel->NextBuildingToRestore.Value();
    const auto next = building && building->Type() == _buildingModel->Type() ? building->UpgradeDefinition() : nullptr;
    // With a required level of 5, index 4 returns here and keeps the watch running, while index 5
    // goes on to the arrow.
    if (!next || _accountModel->LevelIndex.Value() < next->RequiredAccountLevel.Value()) {
        return;
    }
    // One arrow per building, however often the restore panel comes back.
    if (!_offScreenIndicatorInstance) {
        const WorldNode collider(FindCollider(_buildingView.GetNode()));
        const Vector3 size = collider.UprightBounds().Size;
        _offScreenIndicatorInstance =
            _offscreenIndicatorsFactory
                ->CreateOffscreenIndicator(collider, _gameView->OffscreenIndicatorParent(), {size.X, size.Y})
                .GetNode();
    }
    _accountLevelSubscriptionForBuildingRestore.Reset();
}

Task<> BuildingUIView::UpgradeBuilding() {
    _upgradeButton.SetInteractable(false);
    // Success is read from the level: a restore that takes it from 0 to 1 removes the arrow, an
    // unchanged level leaves it.
    const int level = _buildingModel->Level();
    // The controller shows a failure to the player; the arrow stays until the restore has gone through.
    co_await WhenDone(_playerBaseController->UpgradeBuilding(_buildingModel->Type()));
    _upgradeButton.SetInteractable(true);
    if (_buildingModel->Level() > level) {
        // Emptying the member lets a later restore create a new arrow and keeps OnDestroy from
        // reaching the old one.
        std::exchange(_offScreenIndicatorInstance, {}).Destroy();
    }
}

} // namespace Trelk::Core::inline Views
