#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk {

/// A Perl-style regular expression over Unicode text. "(?i)" in front ignores case.
class Regex {
public:
    /// The whole match, then each group; a group that took no part is empty.
    using Groups = std::vector<std::string>;

    /// Raises `std::invalid_argument` for a bad pattern.
    explicit Regex(std::string_view pattern);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const;
    std::optional<Groups> Match(std::string_view text) const;
    std::vector<Groups> Matches(std::string_view text) const;
    /// Replaces every match; "\\1" in the replacement is the first group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled;
};

} // namespace Trelk
