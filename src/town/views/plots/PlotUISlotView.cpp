#include "town/views/plots/PlotUISlotView.h"

#include "ui/views/layout/Trackers.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PlotUISlotView, OnPointerClick);

void PlotUISlotView::Initialize(const Node& trackTarget) {
    _worldTrackerUI->Target = trackTarget;
}

void PlotUISlotView::SetUI(Ref<IPlotUIView> ui) {
    _currentUI.GetNode().Destroy();
    _currentUI = std::move(ui);
    if (_currentUI && _currentUI->FitSizeInPlotSlot()) {
        _currentUI.GetNode().SetSize(GetNode().Size());
    }
}

void PlotUISlotView::SetButtonHitBox(const Node& collider) const {
    // The slot is scaled with the zoom, so it is measured in the world's pixels.
    if (collider) {
        GetNode().SetSize(collider.Size());
    }
}

void PlotUISlotView::SetDebugMode(bool debugMode) {
    *_debugMode = debugMode;
    _hitArea.Set("color", debugMode ? Color{1, 0, 0, 0.4F} : Color{0, 0, 0, 0});
}

void PlotUISlotView::OnPointerClick() const {
    if (_currentUI) {
        _currentUI->HandleBuildingClick();
    }
}

} // namespace Trelk::Core::inline Views
