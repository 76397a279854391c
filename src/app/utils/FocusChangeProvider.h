#pragma once

#include "platform/reactive/Event.h"
#include "platform/time/DateTime.h"

namespace Trelk::Core::inline Utils {

/// Tells when the player leaves the application and returns, and whether they were away for long.
class FocusChangeProvider : public Owner {
public:
    static constexpr double FocusLostTimeThresholdMinutes = 5;

    Event<> OnFocusLost;
    /// The argument is `isLongPause`.
    Event<bool> OnFocusGained;

    void OnApplicationFocus(bool hasFocus);

private:
    std::optional<DateTime> _focusLostTime;
};

} // namespace Trelk::Core::inline Utils
