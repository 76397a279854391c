#pragma once

#include <algorithm>
#include <ranges>

namespace Trelk::Core::inline Account::AccountCore {

/// The position of the first threshold above the experience, or the number of thresholds when none is.
/// A threshold is anything that compares with the experience, so any integer type will do.
template <class Points, std::ranges::forward_range Thresholds>
int GetLevelIndex(const Points& experiencePoints, const Thresholds& levels) {
    const auto next = std::ranges::find_if(levels, [&](const auto& points) { return points > experiencePoints; });
    return static_cast<int>(std::ranges::distance(std::ranges::begin(levels), next));
}

} // namespace Trelk::Core::inline Account::AccountCore
