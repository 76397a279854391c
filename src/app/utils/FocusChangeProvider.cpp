/*
 * Remembers when focus was lost and, on its return, reports true only after more than five minutes
 * away; without an earlier loss it reports false.
 */
#include "app/utils/FocusChangeProvider.h"

#include "platform/time/Clock.h"

namespace Trelk::Core::inline Utils {

void FocusChangeProvider::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        OnFocusGained.Raise(_focusLostTime &&
                            (Clock::UtcNow() - *_focusLostTime).TotalMinutes() > FocusLostTimeThresholdMinutes);
    } else {
        _focusLostTime = Clock::UtcNow();
        OnFocusLost.Raise();
    }
}

} // namespace Trelk::Core::inline Utils
