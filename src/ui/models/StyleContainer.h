#pragma once

#include "platform/numerics/Color.h"

namespace Trelk::Core::inline Models {

/// The colours of a resource widget. A clear one leaves the present colour alone.
struct StyleConfig {
    Color IconColor = Color::Clear;
    Color BackgroundColor = Color::Clear;
    Color TextColor = Color::Clear;
};

/// How a cost looks while the player can pay it, and while they cannot.
struct StyleContainer {
    StyleConfig ResourceStyle;
    StyleConfig ResourceDisabledStyle;
};

} // namespace Trelk::Core::inline Models
