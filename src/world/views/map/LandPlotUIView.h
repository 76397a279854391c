#pragma once

#include "platform/engine/Component.h"
#include "town/views/plots/IPlotUIView.h"

namespace Trelk::Core::inline Models {
class AccountModel;
class LandPlotModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class AbstractHalvoraController;
class LandPlotController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Factories {
class ModalFactory;
class OffscreenIndicatorsFactory;
class PlotUIFactory;
} // namespace Trelk::Core::inline Factories

namespace Trelk::Core::inline Views {

class GameView;
class LandPlotWorldView;
class LevelRenderer;

/// The overlay of one land plot: the level that it needs, then its unlock button, then its areas' overlays.
class LandPlotUIView : public Component, public IPlotUIView {
public:
    Task<> Initialize(Ref<LandPlotWorldView> worldView, Node landPlotUIParent, std::string worldName,
                      AbstractHalvoraController& controller);

    bool FitSizeInPlotSlot() const override { return false; }
    void HandleBuildingClick() override {}

    Task<> UnlockLandPlot();

private:
    void OnDestroy() override { _offscreenIndicator.Destroy(); }

    Task<> Assemble(Ref<LandPlotWorldView> worldView, Node landPlotUIParent, std::string worldName);
    Task<> InitializeAreas(std::string worldName);
    void OnLevelChanged(int unlockLevel);
    void OnLockChanged();

    Injected<AccountModel> _accountModel;
    Injected<LandPlotController> _landPlotController;
    Injected<ModalFactory> _modalFactory;
    Injected<OffscreenIndicatorsFactory> _offscreenIndicatorsFactory;
    Injected<PlotUIFactory> _plotUIFactory;
    Injected<GameView> _gameView;
    /// The town's or a friend's: a service, which outlives the overlay.
    AbstractHalvoraController* _controller = nullptr;

    Child<LevelRenderer> _levelLockedContainer{this, "levelLockedContainer"};
    Child<> _lockedContainer{this, "lockedContainer"};

    Ref<LandPlotWorldView> _worldView;
    std::shared_ptr<LandPlotModel> _landPlot;
    Node _areasUIParent;
    Node _offscreenIndicator;
    Lifetime _lockFollowing{Life()};
};

} // namespace Trelk::Core::inline Views
