#pragma once

#include "platform/reactive/Property.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The table of texts, in the selected language: every file of assets/locale/<code>/, merged.
namespace Trelk::Texts {

using Table = std::map<std::string, std::string, std::less<>>;

/// The codes of the languages; the first is the default.
const std::vector<std::string>& AvailableLocales();

/// The code of the selected language. It returns to the default when the application quits.
const Property<std::string>& Locale();

/// A code that is not available selects the default.
void Select(std::string_view code);

/// A key that the table lacks logs an error and stands for itself.
std::string Get(std::string_view key);
bool Has(std::string_view key);

/// All texts of one language. Raises for a damaged file.
const Table& TableOf(const std::string& code);

} // namespace Trelk::Texts
