#pragma once

#include "platform/reactive/ObservableList.h"

#include <string>

namespace Trelk::Core::inline Models {

/// The recipes that are marked for the player's attention.
struct HighlightModel {
    ObservableList<std::string> HighlightedRecipes;
};

} // namespace Trelk::Core::inline Models
