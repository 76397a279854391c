#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// The resources that this device has shown to the player.
struct UnlockDTO {
    std::vector<std::string> UnlockedSymbols;

    static constexpr JsonName JsonNames[] = {{"UnlockedSymbols", "UnlockedSymbols"}};
};
BOOST_DESCRIBE_STRUCT(UnlockDTO, (), (UnlockedSymbols))

/// The recipes that are marked for the player's attention.
struct HighlightDTO {
    std::vector<std::string> HighlightedRecipes;

    static constexpr JsonName JsonNames[] = {{"HighlightedRecipes", "HighlightedRecipes"}};
};
BOOST_DESCRIBE_STRUCT(HighlightDTO, (), (HighlightedRecipes))

} // namespace Trelk::Core::inline DTOs
