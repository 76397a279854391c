/*
 * Shows the cycle of a hut and sends its output off towards the storage. While there are
 * creatures, Update counts down to the next send and takes the bar's progress and label from the
 * model. When the number of creatures changes, ShowCreatures switches the bar and the building on
 * or off.
 */
#include "town/views/overlays/ZibHutUIView.h"

#include "app/utils/Utils.h"
#include "state/models/ZibHutModel.h"
#include "town/factories/TownModals.h"
#include "town/views/belts/ProduceBuildingView.h"
#include "ui/views/progress/ProgressWithLabelView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ZibHutUIView);

ZibHutUIView::ZibHutUIView(ModalFactory& modalFactory) : _modalFactory(modalFactory) {}

void ZibHutUIView::Initialize(std::shared_ptr<ZibHutModel> zibHutModel, ProduceBuildingView& building) {
    PlotUIView::Initialize(building.GetNode());
    _zibHutModel = std::move(zibHutModel);
    _produceBuildingView = &building;
    GetNode().SetName("ZibHutUIView_" + _zibHutModel->Symbol);
    ShowCreatures();
    // Outside the player's own world the overlay is hidden, and neither the countdown nor the
    // subscription is set up.
    if (!_zibHutModel->IsInMyWorld) {
        DisableInteractions();
        SetActive(false);
        return;
    }
    // The output leaves early, so that it reaches the storage as the cycle ends.
    _resourceOutTimeCountDownSeconds =
        _zibHutModel->CurrentRemainingTimeInMilliseconds() / 1000 - building.CalculateTravelDuration(true);
    _zibHutModel->Zibs.CountChanged.Subscribe(Life(), [this] { ShowCreatures(); });
}

bool ZibHutUIView::HasCreatures() const {
    // The null check covers calls made before Initialize has set the model.
    return _zibHutModel && _zibHutModel->Zibs.Count() > 0;
}

void ZibHutUIView::ShowCreatures() const {
    _progress->SetActive(HasCreatures());
    _produceBuildingView->SetRunning(HasCreatures());
}

void ZibHutUIView::HandleBuildingClick() {
    if (IsInteractable) {
        CreateZibHutModal(_modalFactory, _zibHutModel);
    }
}

void ZibHutUIView::Update() {
    // Without creatures the countdown stands still too, so nothing is sent.
    if (!HasCreatures()) {
        return;
    }
    _resourceOutTimeCountDownSeconds -= Frame::DeltaTime();
    if (_resourceOutTimeCountDownSeconds <= 0) {
        _produceBuildingView->SendResourcesWithDelay({_zibHutModel->OutputPerCycle()}, {}, true);
        // A full cycle, without taking off the travel time again: with 60 s left and 5 s of
        // travel, the first send comes after 55 s, and one cycle later is again 5 s early.
        _resourceOutTimeCountDownSeconds = _zibHutModel->MillisecondsPerCompletion() / 1000.0;
    }
    _progress->SetProgress(_zibHutModel->CurrentProgress());
    // Held at zero, so that an overdue cycle does not show a negative time.
    _progress->SetLabel(ToHumanReadableTime(std::max(0.0, _zibHutModel->CurrentRemainingTimeInMilliseconds())));
}

} // namespace Trelk::Core::inline Views
