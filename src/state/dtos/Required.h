#pragma once

#include "platform/json/Records.h"

namespace Trelk::Core::inline DTOs {

/// A part of a record that the answer must hold; raises, naming it, when it is missing.
template <class T>
const T& Required(const std::optional<T>& part, std::string_view name) {
    if (!part) {
        throw JsonException(fmt::format("The answer has no \"{}\"", name));
    }
    return *part;
}

/// Reads a member that the answer must hold; raises, naming it, when it is missing or null.
template <class T>
T RequiredRecord(const Json& answer, std::string_view name) {
    return Required(FromJson<std::optional<T>>(answer.Get(name)), name);
}

} // namespace Trelk::Core::inline DTOs
