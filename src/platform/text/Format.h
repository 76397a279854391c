#pragma once

#include "platform/numerics/Decimal.h"

#include <span>
#include <variant>

namespace Trelk {

/// How a language writes numbers.
struct Culture {
    /// Such as "de-DE"; empty for the invariant culture.
    std::string Name;
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";

    /// Writes numbers as en-US does.
    static const Culture& Invariant();
    static Culture Named(std::string_view name);
    /// The device's culture, unless another was set.
    static const Culture& Current();
    static void SetCurrent(Culture culture);
};

/// A number of any kind, as the exact digits that the formatter works on.
class NumberText {
public:
    template <std::integral T>
    NumberText(T value) : _text(std::to_string(value)) {}
    NumberText(float value);
    NumberText(double value);
    NumberText(const Decimal& value) : _text(value.ToString()) {}
    NumberText(const BigInteger& value) : _text(value.ToString()) {}

    /// Invariant; a float or double in the shortest form that reads back the same.
    const std::string& Text() const { return _text; }
    /// How many digits of it a pattern trusts: 7 of a float, 15 of a double, otherwise all.
    int Precision() const { return _precision; }

private:
    std::string _text;
    int _precision = INT32_MAX;
};

/// Writes a number by a pattern, rounding halves away from zero. A pattern is empty (as it is), a letter with an
/// optional count ("n2" grouped, "f1" fixed, "d2" padded, "p0" percent), or a picture of "0", "#", "," and "." with
/// any text around it ("0.##", "#,0", "00", "0.#%"), optionally in sections: "+0;-0;0".
std::string FormatNumber(const NumberText& number, std::string_view pattern = {},
                         const Culture& culture = Culture::Invariant());

/// One value for a placeholder of `Format`: a text, a number or anything that fmt prints.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::convertible_to<T, NumberText> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                      !std::is_enum_v<T>) {
            _value = NumberText(value);
        } else {
            _value = fmt::format("{}", value);
        }
    }

    std::string Write(std::string_view pattern, const Culture& culture) const;

private:
    std::variant<std::string, NumberText> _value;
};

/// Fills the "{0}" and "{1:0.##}" of a text known only at run time; "{{" and "}}" are braces.
/// A placeholder that has no argument stays as it is.
std::string FormatWith(std::string_view text, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Invariant());

template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
    return FormatWith(text, std::vector<FormatArgument>{FormatArgument(arguments)...});
}

/// Digits after an optional sign, with white space around them allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);

/// These also take the culture's decimal separator, its group separators before that, and an exponent.
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Invariant());
std::optional<Decimal> TryParseDecimal(std::string_view text, const Culture& culture = Culture::Invariant());

} // namespace Trelk
