#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// The base of a modal that plays an animation before it goes.
class BaseUnlockModal : public Component {
public:
    void HandleClose() {
        if (!std::exchange(_animationRunning, true)) {
            AnimateAndClose();
        }
    }

protected:
    virtual void OnAnimationStarted() = 0;
    virtual void OnAnimationFinished() { Destroy(); }

private:
    Routine AnimateAndClose() {
        OnAnimationStarted();
        co_await Delay(Seconds(*_animationDuration));
        OnAnimationFinished();
    }

    Setting<float> _animationDuration{this, "animationDuration", 4};
    bool _animationRunning = false;
};

} // namespace Trelk::Core::inline Views
