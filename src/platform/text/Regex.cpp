#include "platform/text/Regex.h"

#include "platform/text/qt/QtText.h"

#include <QRegularExpression>

#include <stdexcept>

namespace Trelk {
namespace {

Regex::Groups GroupsOf(const QRegularExpressionMatch& match) {
    Regex::Groups groups;
    for (int index = 0; index <= match.regularExpression().captureCount(); ++index) {
        groups.push_back(match.captured(index).toStdString());
    }
    return groups;
}

} // namespace

struct Regex::Compiled : QRegularExpression {
    using QRegularExpression::QRegularExpression;
};

Regex::Regex(std::string_view pattern)
    : _compiled(std::make_shared<Compiled>(ToQString(pattern), QRegularExpression::UseUnicodePropertiesOption)) {
    if (!_compiled->isValid()) {
        throw std::invalid_argument(std::string(pattern) + ": " + _compiled->errorString().toStdString());
    }
}

bool Regex::IsMatch(std::string_view text) const {
    return Match(text).has_value();
}

std::optional<Regex::Groups> Regex::Match(std::string_view text) const {
    const auto match = _compiled->match(ToQString(text));
    return match.hasMatch() ? std::optional(GroupsOf(match)) : std::nullopt;
}

std::vector<Regex::Groups> Regex::Matches(std::string_view text) const {
    std::vector<Groups> matches;
    for (const auto& match : _compiled->globalMatch(ToQString(text))) {
        matches.push_back(GroupsOf(match));
    }
    return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return ToQString(text).replace(*_compiled, ToQString(replacement)).toStdString();
}

} // namespace Trelk
