/*
 * Builds the overlay of one land plot and switches it between its locked and unlocked looks.
 * Assemble hangs the areas' overlays under one node and, for a plot of the player's own world,
 * then follows the player's level and the plot's lock; for another world it applies the lock once.
 * UnlockLandPlot only asks the controller, and the overlay changes when the model's lock does.
 */
#include "world/views/map/LandPlotUIView.h"

#include "state/controllers/AbstractHalvoraController.h"
#include "state/models/AccountModel.h"
#include "state/models/AreaModel.h"
#include "state/models/LandPlotDefinitionModel.h"
#include "state/models/LandPlotModel.h"
#include "town/factories/PlotUIFactory.h"
#include "town/views/areas/AreaView.h"
#include "ui/factories/CommonModals.h"
#include "ui/factories/OffscreenIndicatorsFactory.h"
#include "ui/utils/RectTransformExtension.h"
#include "ui/views/NumberRenderers.h"
#include "ui/views/layout/OffScreenIndicatorView.h"
#include "ui/views/navigation/GameView.h"
#include "world/controllers/LandPlotController.h"
#include "world/views/map/LandPlotWorldView.h"

namespace Trelk::Core::inline Views {
namespace {

/// Areas are set up a few in a frame: the loading bar still moves, and the town is not drawn once for each area.
constexpr std::size_t AreasPerFrame = 4;

} // namespace

HALVORA_COMPONENT(LandPlotUIView, UnlockLandPlot);

Task<> LandPlotUIView::Initialize(Ref<LandPlotWorldView> worldView, Node landPlotUIParent, std::string worldName,
                                  AbstractHalvoraController& controller) {
    // Assemble and the level handler work through this pointer, so it is set before the coroutine
    // starts.
    _controller = &controller;
    return Assemble(std::move(worldView), std::move(landPlotUIParent), std::move(worldName));
}

Task<> LandPlotUIView::Assemble(Ref<LandPlotWorldView> worldView, Node landPlotUIParent, std::string worldName) {
    _worldView = std::move(worldView);
    _landPlot = _worldView->LandPlot();
    _areasUIParent = CreateUIChild(*this, landPlotUIParent, "Areas");
    _areasUIParent.SetActive(!_landPlot->IsLocked.Value());
    co_await InitializeAreas(std::move(worldName));
    // The areas take several frames, in which the overlay can be destroyed.
    if (IsDestroyed()) {
        co_return;
    }

    const int unlockLevel = _controller->GetLandPlotDefinitionByName(_landPlot->Name.Value())->UnlockLevel;
    // UnlockLevel is compared with PlayerLevel as it stands but shown one higher: 4 is rendered as
    // 5.
    _levelLockedContainer->Render(unlockLevel + 1);
    if (_landPlot->IsInMyWorld) {
        _accountModel->LevelIndex.Subscribe(_lockFollowing, [this, unlockLevel] { OnLevelChanged(unlockLevel); });
        _landPlot->IsLocked.Subscribe(_lockFollowing, [this] { OnLockChanged(); });
    } else {
        OnLockChanged();
    }
}

Task<> LandPlotUIView::InitializeAreas(std::string worldName) {
    // A copy, since the list must last through the waits below. A wait comes before areas 0, 4, 8
    // and so on, so ten areas take three frames.
    const auto areaViews = _worldView->AreaViews();
    for (std::size_t index = 0; index < areaViews.size(); ++index) {
        if (index % AreasPerFrame == 0) {
            co_await NextFrame();
        }
        const auto& areaView = areaViews[index];
        if (!areaView || IsDestroyed()) {
            co_return;
        }
        // An area that fails leaves the others, and the lock, working.
        Guarded([&] {
            const Node parent = CreateUIChild(*this, _areasUIParent);
            areaView->Initialize(_landPlot, parent, *_controller);
            _plotUIFactory->CreateHalvoraAreaUI(parent, *areaView, worldName);
            parent.SetName("area_" + areaView->Area()->Id);
        });
    }
}

void LandPlotUIView::OnLevelChanged(int unlockLevel) {
    const bool isLocked = _landPlot->IsLocked.Value();
    _areasUIParent.SetActive(!isLocked);
    if (!isLocked) {
        return;
    }
    // With an unlock level of 4, a player at 3 sees the level that is needed, and a player at 4
    // sees the unlock button. The offscreen indicator is made just once, however often the level
    // rises after that.
    const bool canUnlock = _controller->PlayerLevel() >= unlockLevel;
    _levelLockedContainer->SetActive(!canUnlock);
    _lockedContainer.SetActive(canUnlock);
    if (canUnlock && !_offscreenIndicator) {
        _offscreenIndicator =
            _offscreenIndicatorsFactory
                ->CreateOffscreenIndicator(_worldView->UIHook(), _gameView->OffscreenIndicatorParent())
                .GetNode();
    }
}

void LandPlotUIView::OnLockChanged() {
    const bool isLocked = _landPlot->IsLocked.Value();
    _areasUIParent.SetActive(!isLocked);
    if (isLocked) {
        return;
    }
    // Unlocked for good: nothing of the lock shows again.
    _lockFollowing.End();
    _levelLockedContainer->SetActive(false);
    _lockedContainer.SetActive(false);
    // The exchange empties the member, so OnDestroy does not meet the same node again.
    std::exchange(_offscreenIndicator, {}).Destroy();
}

Task<> LandPlotUIView::UnlockLandPlot() {
    co_await CreateKonfettiFlash(*_modalFactory);
    // A second tap can come while the confetti loads.
    if (_landPlot->IsLocked.Value()) {
        _landPlotController->UnlockLandPlot(*_landPlot);
    }
}

} // namespace Trelk::Core::inline Views
