#include "town/views/plots/PlotUISlotView.h"

#include "ui/views/layout/Trackers.h"
#include "ui/views/navigation/IMapCamera.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(PlotUISlotView, OnPointerClick);

PlotUISlotView::PlotUISlotView(IMapCamera& camera) : _camera(camera) {}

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
    if (!collider) {
        return;
    }
    // The box as the camera draws it now, so that the slot covers the building at any zoom of its map.
    const Node& slot = GetNode();
    const Rect drawn = collider.ScreenRect();
    const Rect own = slot.ScreenRect();
    const Vector2 size = slot.Size();
    if (size.X <= 0 || slot.Scale() <= 0) {
        return;
    }
    // Screen pixels per pixel of the slot: those of the canvas, and the zoom that the slot follows.
    const float pixels = own.Width / (size.X * slot.Scale()) * _camera.GetCraftMapUISize();
    if (pixels > 0) {
        slot.SetSize({drawn.Width / pixels, drawn.Height / pixels});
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
