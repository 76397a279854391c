#include "platform/text/Enum.h"

#include "platform/text/Format.h"

#include <stdexcept>

namespace Trelk::Detail {

std::string EnumName(std::span<const Enumerator> all, int64_t value) {
    const auto found = std::ranges::find(all, value, &Enumerator::Value);
    return found == all.end() ? std::to_string(value) : std::string(found->Name);
}

std::optional<int64_t> TryParseEnum(std::span<const Enumerator> all, std::string_view text, Casing casing) {
    auto found = std::ranges::find(all, text, &Enumerator::Name);
    if (found == all.end()) {
        const auto number = TryParseInt64(text);
        found = std::ranges::find_if(all, [&](const Enumerator& enumerator) {
            return enumerator.Value == number || (casing == Casing::Ignore && EqualsIgnoreCase(enumerator.Name, text));
        });
    }
    return found == all.end() ? std::nullopt : std::optional(found->Value);
}

void ThrowUnknownEnumerator(std::string_view text) {
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found", text));
}

} // namespace Trelk::Detail
