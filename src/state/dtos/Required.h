#pragma once

#include "platform/json/Json.h"

namespace Trelk::Core::inline DTOs {

/// A part of a record that the answer must hold; raises, naming it, when it is missing.
template <class T>
const T& Required(const std::optional<T>& part, std::string_view name) {
    if (!part) {
        throw JsonException(fmt::format("The answer has no \"{}\"", name));
    }
    return *part;
}

} // namespace Trelk::Core::inline DTOs
