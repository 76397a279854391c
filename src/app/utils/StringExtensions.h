#pragma once

#include <string>
#include <string_view>

namespace Trelk::Core::inline Utils {

/// "eARTH" gives "Earth".
std::string CapitalizeFirstLetter(std::string_view text);
/// "0x123...cdef"; a text of fewer than ten characters stays as it is.
std::string ToWalletAddressFormatted(std::string_view text);
/// Drops every character beyond U+FFFF.
std::string RemoveEmojis(std::string_view text);
/// At most fifteen characters, then "...".
std::string ToShortDisplayName(std::string_view text);
/// The form in which a sign-in token travels as a bearer credential.
std::string ToJWTString(std::string_view token);
/// One blank for each run of white space, and none at the ends.
std::string RemoveWhiteSpaces(std::string_view text);
/// Whether a written number has no digit but "0".
bool IsZero(std::string_view text);
/// Percent-encodes a value for a link; a space becomes "%20".
std::string EscapeURLString(std::string_view url);

} // namespace Trelk::Core::inline Utils
