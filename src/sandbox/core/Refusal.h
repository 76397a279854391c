#pragma once

#include <algorithm>
#include <fmt/format.h>

#include <stdexcept>

namespace Trelk::Sandbox {

/// A request that the rules do not allow. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    /// The client neither repeats a request refused with a numeric code nor calls the error unknown.
    explicit Refusal(const std::string& reason, int status = 422, std::string code = {})
        : std::runtime_error(reason), Status(status), Code(code.empty() ? std::to_string(status) : std::move(code)) {}

    static Refusal Unauthenticated() { return Refusal("A valid token is required", 401, "UNAUTHENTICATED"); }

    /// What a REST route answers with.
    int Status;
    /// What a GraphQL error carries in its extensions.
    std::string Code;
};

/// Refuses the request with that reason unless the condition holds.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) {
        throw Refusal(fmt::vformat(reason, fmt::make_format_args(args...)));
    }
}

/// The first item whose member equals the key, or null.
template <class Range, class Key, class Member>
auto* FindBy(Range& items, Member member, const Key& key) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.*member == key; });
    return found == std::ranges::end(items) ? nullptr : &*found;
}

/// As `FindBy`, refusing the request with "Unknown <what> <key>" when there is none.
template <class Range, class Key, class Member>
auto& RequireBy(Range& items, Member member, const Key& key, std::string_view what) {
    auto* found = FindBy(items, member, key);
    Require(found != nullptr, "Unknown {} \"{}\"", what, key);
    return *found;
}

} // namespace Trelk::Sandbox
