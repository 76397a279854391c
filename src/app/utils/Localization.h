#pragma once

#include "platform/text/Format.h"

namespace Trelk::Core::inline Utils::Localization {

/// The text of that key in the selected language.
std::string GetLocalizedString(std::string_view key);

/// The same, with its "{0}", "{1}" and so on filled in.
template <class First, class... Rest>
std::string GetLocalizedString(std::string_view key, const First& first, const Rest&... rest) {
    return Format(GetLocalizedString(key), first, rest...);
}

} // namespace Trelk::Core::inline Utils::Localization
