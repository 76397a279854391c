/*
 * Moves the loading bar in two stages: the reported progress sets it up to a threshold, then a
 * routine slides it on to full over a fixed time. `Show` resets both stages for the next load.
 */
#include "app/views/LoadingSceneCanvasView.h"

#include "app/views/Layers.h"
#include "platform/kits/Device.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(LoadingSceneCanvasView);

void LoadingSceneCanvasView::Awake() {
    GetNode().SetSortingOrder(Layers::LoadingCanvas);
    _versionTextField->SetText("v" + _device.ApplicationVersion);
    Hide();
}

void LoadingSceneCanvasView::Show() {
    // A fill still running from the last load would overwrite the emptied bar.
    StopRoutines();
    _isFakeFilling = false;
    _loadingBar->SetValue(0);
    SetActive(true);
}

void LoadingSceneCanvasView::Hide() {
    SetActive(false);
}

void LoadingSceneCanvasView::OnLoadingProgress(float progress) {
    if (_isFakeFilling) {
        return;
    }
    // Progress up to 0.225 leaves the bar at 0, and 0.9 gives 1 - 0.25 = 0.75, just enough to
    // start the fake fill.
    const float value = Math::Clamp01(progress / 0.9f - 0.25f);
    _loadingBar->SetValue(value);
    if (value >= FAKE_FILL_FROM_PROGRESS) {
        _isFakeFilling = true;
        FakeFill();
    }
}

Routine LoadingSceneCanvasView::FakeFill() {
    const float start = _loadingBar->GetValue();
    for (float elapsed = 0; elapsed < SECONDS_TO_FILL_FAKE_PROGRESS;) {
        co_await NextFrame();
        elapsed += Frame::DeltaTime();
        _loadingBar->SetValue(Math::Lerp(start, 1, elapsed / SECONDS_TO_FILL_FAKE_PROGRESS));
    }
}

} // namespace Trelk::Core::inline Views
