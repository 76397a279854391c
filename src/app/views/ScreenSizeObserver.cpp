/*
 * Compares the screen size with the last known one each frame and fires a signal when they differ.
 * The size found at the start is only stored, so it fires nothing.
 */
#include "app/signals/Signals.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"

namespace Trelk::Core::inline Views {

/// Fires a signal whenever the screen changes its size.
class ScreenSizeObserver : public Component {
public:
    explicit ScreenSizeObserver(SignalBus& signalBus) : _signalBus(signalBus) {}

private:
    // Rounding hides changes below a pixel: 1079.8 and 1080.1 both count as 1080.
    static Vector2Int CurrentSize() { return {Math::RoundToInt(Screen::Size().X), Math::RoundToInt(Screen::Size().Y)}; }

    void Start() override { _screenSize = CurrentSize(); }

    void Update() override {
        if (const Vector2Int size = CurrentSize(); size != _screenSize) {
            _screenSize = size;
            _signalBus.TryFire(ScreenSizeChangedSignal{size});
        }
    }

    SignalBus& _signalBus;
    Vector2Int _screenSize;
};

HALVORA_COMPONENT(ScreenSizeObserver);

} // namespace Trelk::Core::inline Views
