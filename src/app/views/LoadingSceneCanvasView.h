#pragma once

#include "app/controllers/ILoadingCanvas.h"
#include "platform/engine/Component.h"

namespace Trelk {
class Device;
}

namespace Trelk::Core::inline Views {

/// Covers the screen while a scene loads. Its bar follows the load, then creeps on while the data is fetched.
class LoadingSceneCanvasView : public Component, public ILoadingCanvas {
public:
    static constexpr float FAKE_FILL_FROM_PROGRESS = 0.75f;
    static constexpr float SECONDS_TO_FILL_FAKE_PROGRESS = 15;

    explicit LoadingSceneCanvasView(Device& device) : _device(device) {}

    void Show() override;
    void Hide() override;
    void OnLoadingProgress(float progress) override;

private:
    void Awake() override;
    Routine FakeFill();

    Device& _device;
    Child<Slider> _loadingBar{this, "loadingBar"};
    OptionalChild<Text> _versionTextField{this, "versionTextField"};
    bool _isFakeFilling = false;
};

} // namespace Trelk::Core::inline Views
