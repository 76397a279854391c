#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Trelk {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);
/// As `EscapeUrl`, but a space becomes "+".
std::string EscapeForm(std::string_view text);
std::string UnescapeUrl(std::string_view text);
/// As `UnescapeUrl`, but "+" becomes a space.
std::string UnescapeForm(std::string_view text);

/// The unescaped pairs of "a=1&b=2", in order; a leading "?" is skipped.
QueryParameters ParseQuery(std::string_view query);
std::string BuildQuery(const QueryParameters& parameters);

/// The parts of an absolute address.
struct Url {
    std::string Scheme;
    std::string Host;
    std::optional<int> Port;
    /// These three are still escaped, and without their "?" and "#".
    std::string Path;
    std::string Query;
    std::string Fragment;

    static std::optional<Url> TryParse(std::string_view text);

    /// The first query parameter of that name, unescaped.
    std::optional<std::string> Parameter(std::string_view name) const;
};

} // namespace Trelk
