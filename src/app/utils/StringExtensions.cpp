/*
 * Stateless text helpers for display, links and tokens. Those that shorten a text count its length
 * in UTF-16 units.
 */
#include "app/utils/StringExtensions.h"

#include "platform/text/Regex.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"

namespace Trelk::Core::inline Utils {

std::string CapitalizeFirstLetter(std::string_view text) {
    const std::string first = Utf16Substring(text, 0, 1);
    // The rest starts after the bytes of the first character, which may be more than one.
    return ToUpper(first) + ToLower(text.substr(first.size()));
}

std::string ToWalletAddressFormatted(std::string_view text) {
    const int length = Utf16Length(text);
    // Ten characters are the shortest text to be cut: "0123456789" gives "01234...6789".
    return length < 10 ? std::string(text) : Utf16Substring(text, 0, 5) + "..." + Utf16Substring(text, length - 4);
}

std::string RemoveEmojis(std::string_view text) {
    static const Regex beyondBasicPlane(R"([\x{10000}-\x{10FFFF}])");
    return beyondBasicPlane.Replace(text, "");
}

std::string ToShortDisplayName(std::string_view text) {
    return Utf16Length(text) < 16 ? std::string(text) : Utf16Substring(text, 0, 15) + "...";
}

std::string ToJWTString(std::string_view token) {
    return "jwt_" + std::string(token);
}

std::string RemoveWhiteSpaces(std::string_view text) {
    static const Regex whiteSpace(R"(\s+)");
    // Trimmed last, since a run at either end has become one blank by then.
    return Trim(whiteSpace.Replace(text, " "));
}

bool IsZero(std::string_view text) {
    // An empty text also counts as zero, as does "0.00".
    return text.find_first_of("123456789") == std::string_view::npos;
}

std::string EscapeURLString(std::string_view url) {
    return EscapeUrl(url);
}

} // namespace Trelk::Core::inline Utils
