#include "platform/text/Strings.h"

#include "platform/text/qt/QtText.h"

#include <fmt/format.h>

namespace Trelk {
namespace {

bool IsCapital(char character) {
    return character >= 'A' && character <= 'Z';
}

} // namespace

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToQString(text).size());
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    QString cut = ToQString(text).mid(std::max(start, 0), std::max(length, 0));
    if (!cut.isEmpty() && cut.front().isLowSurrogate()) {
        cut.remove(0, 1);
    }
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) {
        cut.chop(1);
    }
    return cut.toStdString();
}

std::string ToLower(std::string_view text) {
    return ToQString(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text) {
    return ToQString(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToQString(a).compare(ToQString(b), Qt::CaseInsensitive) == 0;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return ToQString(text).contains(ToQString(part), Qt::CaseInsensitive);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string Trim(std::string_view text) {
    return ToQString(text).trimmed().toStdString();
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToCamelCase(std::string_view name) {
    std::string result(name);
    for (size_t index = 0; index < name.size() && IsCapital(name[index]); ++index) {
        const bool startsNextWord = index > 0 && index + 1 < name.size() && name[index + 1] >= 'a';
        if (!startsNextWord) {
            result[index] += 'a' - 'A';
        }
    }
    return result;
}

// FNV-1a.
int32_t StableHash(std::string_view text) {
    uint32_t hash = 2166136261;
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619;
    }
    return static_cast<int32_t>(hash);
}

} // namespace Trelk
