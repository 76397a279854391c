#pragma once

#include "platform/text/Strings.h"

#include <boost/describe.hpp>
#include <fmt/format.h>

#include <optional>
#include <span>

namespace Trelk {

/// An enumeration declared with BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM. fmt prints it by name.
template <class E>
concept DescribedEnum = boost::describe::has_describe_enumerators<E>::value;

enum class Casing { Exact, Ignore };

namespace Detail {

struct Enumerator {
    std::string_view Name;
    int64_t Value;
};

template <template <class...> class List, class... D>
std::span<const Enumerator> Enumerators(List<D...>) {
    static constexpr Enumerator all[] = {{D::name, static_cast<int64_t>(D::value)}...};
    return all;
}

template <DescribedEnum E>
std::span<const Enumerator> Enumerators() {
    return Enumerators(boost::describe::describe_enumerators<E>());
}

std::string EnumName(std::span<const Enumerator> all, int64_t value);
std::optional<int64_t> TryParseEnum(std::span<const Enumerator> all, std::string_view text, Casing casing);
[[noreturn]] void ThrowUnknownEnumerator(std::string_view text);

} // namespace Detail

/// The value's name, or its number when it has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    return Detail::EnumName(Detail::Enumerators<E>(), static_cast<int64_t>(value));
}

/// Reads a name, or the decimal number of a declared value.
template <DescribedEnum E>
std::optional<E> TryParseEnum(std::string_view text, Casing casing = Casing::Exact) {
    const auto value = Detail::TryParseEnum(Detail::Enumerators<E>(), text, casing);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// As `TryParseEnum`, raising `std::invalid_argument`.
template <DescribedEnum E>
E ParseEnum(std::string_view text, Casing casing = Casing::Exact) {
    if (const auto value = TryParseEnum<E>(text, casing)) {
        return *value;
    }
    Detail::ThrowUnknownEnumerator(text);
}

/// Every value, in the order of declaration.
template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& enumerator : Detail::Enumerators<E>()) {
        values.push_back(static_cast<E>(enumerator.Value));
    }
    return values;
}

} // namespace Trelk

template <Trelk::DescribedEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    template <class Context>
    auto format(E value, Context& context) const {
        return formatter<fmt::string_view>::format(Trelk::EnumName(value), context);
    }
};
