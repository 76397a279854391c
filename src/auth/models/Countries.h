#pragma once

#include <span>
#include <string_view>

namespace Trelk::Core::inline Models {

struct Country {
    std::string_view Name;
    /// The calling code as it is shown and sent, such as "+44" or "+1-809".
    std::string_view Code;
    /// ISO 3166-1 alpha-2.
    std::string_view ShortCode;
};

/// Sorted by name. A country with several area codes has a row for each.
std::span<const Country> Countries();

} // namespace Trelk::Core::inline Models
