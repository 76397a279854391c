#pragma once

#include "app/signals/Signals.h"
#include "platform/engine/Input.h"

namespace Trelk::Core::inline Controllers {

/// Turns a click that nothing took into a signal. The engine keeps the other rules of the pointer (see Input).
class TrelkInputModule : public Owner {
public:
    explicit TrelkInputModule(SignalBus& signalBus) {
        Input::ClickFellThrough().Subscribe(Life(), [&signalBus] { signalBus.Fire<ClickFallthroughSignal>(); });
    }
};

} // namespace Trelk::Core::inline Controllers
