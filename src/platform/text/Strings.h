#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Strings are UTF-8 throughout.
namespace Trelk {

/// The length in UTF-16 units, which is how the game counts characters.
int Utf16Length(std::string_view text);

/// A cut in UTF-16 units, clamped to the text. A character that the cut would split is left out.
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// Without white space at either end.
std::string Trim(std::string_view text);
/// Without any of the ASCII `characters` at that end.
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Keeps empty pieces: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lowers the leading capitals: "LevelIndex" gives "levelIndex", "UID" "uid" and "XPReward" "xpReward".
std::string ToCamelCase(std::string_view name);

/// A hash that is the same in every run and on every machine.
int32_t StableHash(std::string_view text);

} // namespace Trelk
