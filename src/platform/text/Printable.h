#pragma once

#include <fmt/format.h>

#include <concepts>
#include <iosfwd>
#include <string>

namespace Trelk {

/// A type with a `ToString()`. That alone lets fmt, the log and test failures print it.
template <class T>
concept Printable = requires(const T& value) {
    { value.ToString() } -> std::same_as<std::string>;
};

template <class Traits, Printable T>
std::basic_ostream<char, Traits>& operator<<(std::basic_ostream<char, Traits>& stream, const T& value) {
    return stream << value.ToString();
}

} // namespace Trelk

template <Trelk::Printable T>
struct fmt::formatter<T> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(const T& value, Context& context) const {
        return formatter<fmt::string_view>::format(value.ToString(), context);
    }
};
