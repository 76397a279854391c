/*
 * Declares a plain overlay that forwards taps and a richer one that follows the building's model.
 * Callers pick Initialize or InitializeOther once the building view has been set up, and that
 * choice fixes _isInMyWorld, on which taps, the upgrade mark and the restore panel depend.
 */
#pragma once

#include "town/views/plots/IPlotUIView.h"
#include "world/views/buildings/AbstractBuildingReactiveView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
}

namespace Trelk::Core::inline Controllers {
class PlayerBaseController;
}

namespace Trelk::Core::inline Factories {
class OffscreenIndicatorsFactory;
}

namespace Trelk::Core::inline Views {

class GameView;
class LevelRenderer;
class TutorialPointerView;

/// The plainest overlay of a building: in the player's own town it passes taps on to it.
class BaseBuildingUIView : public Component, public IPlotUIView {
public:
    bool FitSizeInPlotSlot() const override { return true; }
    void HandleBuildingClick() override;

    virtual void Initialize(AbstractBuildingReactiveView& buildingView);
    /// For a visited town.
    virtual void InitializeOther(AbstractBuildingReactiveView& buildingView);

protected:
    // Set by InitializeOther, which Initialize also runs; HandleBuildingClick reads it only when
    // _isInMyWorld is true, so after it was set.
    Ref<AbstractBuildingReactiveView> _buildingView;
    bool _isInMyWorld = false;
};

/// A building's overlay with its level, the mark of an affordable upgrade, and the panel that restores its ruin.
class BuildingUIView : public BaseBuildingUIView {
public:
    void Initialize(AbstractBuildingReactiveView& buildingView) override;
    void InitializeOther(AbstractBuildingReactiveView& buildingView) override;

private:
    // The arrow hangs under the game view's indicator parent, not under this node, so it has to be
    // destroyed by hand.
    void OnDestroy() override { _offScreenIndicatorInstance.Destroy(); }

    void FollowBuilding();
    void OnBuildingAvailable(const std::shared_ptr<BuildingModel>& model);
    void HandleBuildingLevelChanged();
    void UpdateUpgradeIndicator() const;
    void HandleNextBuildingToRestoreChanged(const std::shared_ptr<BuildingModel>& building);
    void InstantiateOffScreenIndicatorIfRequired();
    Task<> UpgradeBuilding();

    Injected<PlayerBaseViewModel> _playerBaseViewModel;
    Injected<PlayerBaseController> _playerBaseController;
    Injected<AccountModel> _accountModel;
    Injected<OffscreenIndicatorsFactory> _offscreenIndicatorsFactory;
    Injected<GameView> _gameView;

    Child<LevelRenderer> _buildingLevelRenderer{this, "buildingLevelRenderer"};
    Child<> _restoreBuildingContainer{this, "restoreBuildingContainer"};
    Child<> _upgradeIndicator{this, "upgradeIndicator"};
    Child<Button> _upgradeButton{this, "upgradeButton"};
    OptionalChild<TutorialPointerView> _tutorialPointer{this, "tutorialPointer"};
    OptionalChild<> _badgeContainer{this, "badgeContainer"};

    // Empty until OnBuildingAvailable, which sets it before it subscribes the refresh handlers.
    std::shared_ptr<BuildingModel> _buildingModel;
    // Watches the resources for the next level's cost and is renewed at each change of definition.
    Lifetime _accountResourceSubscription{Life()};
    // Runs only while the account level is still too low for the arrow, or until the panel's next
    // refresh renews it.
    Lifetime _accountLevelSubscriptionForBuildingRestore{Life()};
    Node _offScreenIndicatorInstance;
};

} // namespace Trelk::Core::inline Views
