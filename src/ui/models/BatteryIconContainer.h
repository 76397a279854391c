#pragma once

#include "platform/graphics/Sprite.h"

namespace Trelk::Core::inline Models {

/// The battery at its four levels.
struct BatteryIconContainer {
    Sprite FullBatteryIcon;
    Sprite StrongBatteryIcon;
    Sprite WeakBatteryIcon;
    Sprite EmptyBatteryIcon;
};

} // namespace Trelk::Core::inline Models
