#include "platform/text/Url.h"

#include "platform/text/Strings.h"
#include "platform/text/qt/QtText.h"

#include <QUrl>

namespace Trelk {

std::string EscapeUrl(std::string_view text) {
    return ToQByteArray(text).toPercentEncoding().toStdString();
}

std::string EscapeForm(std::string_view text) {
    return ToQByteArray(text).toPercentEncoding(" ").replace(' ', '+').toStdString();
}

std::string UnescapeUrl(std::string_view text) {
    return QByteArray::fromPercentEncoding(ToQByteArray(text)).toStdString();
}

std::string UnescapeForm(std::string_view text) {
    return UnescapeUrl(ReplaceAll(text, "+", " "));
}

QueryParameters ParseQuery(std::string_view query) {
    QueryParameters parameters;
    for (const std::string& pair : Split(query.substr(query.starts_with('?')), "&")) {
        if (!pair.empty()) {
            const size_t equals = pair.find('=');
            parameters.emplace_back(UnescapeForm(pair.substr(0, equals)),
                                    equals == std::string::npos ? "" : UnescapeForm(pair.substr(equals + 1)));
        }
    }
    return parameters;
}

std::string BuildQuery(const QueryParameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        pairs.push_back(EscapeUrl(name) + "=" + EscapeUrl(value));
    }
    return Join(pairs, "&");
}

std::optional<Url> Url::TryParse(std::string_view text) {
    const QUrl url(ToQString(text));
    if (!url.isValid() || url.isRelative()) {
        return std::nullopt;
    }
    return Url{.Scheme = url.scheme().toStdString(),
               .Host = url.host().toStdString(),
               .Port = url.port() < 0 ? std::nullopt : std::optional(url.port()),
               .Path = url.path(QUrl::FullyEncoded).toStdString(),
               .Query = url.query(QUrl::FullyEncoded).toStdString(),
               .Fragment = url.fragment(QUrl::FullyEncoded).toStdString()};
}

std::optional<std::string> Url::Parameter(std::string_view name) const {
    for (const auto& [key, value] : ParseQuery(Query)) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Trelk
