#pragma once

#include "platform/async/Task.h"

namespace Trelk::Core::inline Utils::TestsUiUtils {

/// Waits for the announcement modal and closes it with its own button.
Task<> WaitForAnnouncementModalAndCloseIt(LifetimeToken owner = Forever());

} // namespace Trelk::Core::inline Utils::TestsUiUtils
