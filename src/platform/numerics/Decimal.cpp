/*
 * Implements decimal arithmetic on a whole number of units and a scale, so that 1.50 is 150 units
 * at scale 2. Sums, products, quotients and remainders are worked out in 512-bit integers, and
 * `DecimalBridge::Fit` then rounds them into 96 bits and at most 28 decimals. Construction from a
 * double, a float or a big integer formats text and sends it through `TryParse`, so parsing and
 * its limits apply there too.
 */
#include "platform/numerics/Decimal.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>

namespace Trelk {
namespace {

/// Room for any product of two decimals, and for a dividend scaled to 56 places.
using Wide = boost::multiprecision::int512_t;

constexpr __int128 MaxUnits = (__int128{1} << 96) - 1;

Wide PowerOfTen(int exponent) {
    return pow(Wide(10), exponent);
}

/// The quotient by a positive divisor, rounded.
Wide Divide(const Wide& dividend, const Wide& divisor, Rounding mode) {
    const Wide quotient = dividend / divisor;
    // Comparing twice the rest with the divisor finds the half without fractions. 25 / 10 leaves
    // 5, a tie, and the even 2 stays, while 35 / 10 goes to 4.
    const Wide twiceRest = abs(dividend % divisor) * 2;
    const auto away = [&] {
        switch (mode) {
        case Rounding::HalfToEven:
            return twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0);
        case Rounding::HalfAwayFromZero:
            return twiceRest >= divisor;
        case Rounding::Down:
            return dividend < 0;
        case Rounding::Up:
            return dividend > 0;
        case Rounding::TowardZero:
            break;
        }
        return false;
    };
    // The sign comes from the dividend because the quotient may be 0: -7 / 10 rounds to 0 - 1.
    return twiceRest != 0 && away() ? quotient + dividend.sign() : quotient;
}

[[noreturn]] void ThrowOverflow() {
    throw std::overflow_error("The value is too large for a decimal");
}

void RequireDivisor(const Decimal& divisor) {
    if (divisor.IsZero()) {
        throw std::overflow_error("Division by zero");
    }
}

} // namespace

struct DecimalBridge {
    static Wide UnitsAt(const Decimal& value, int scale) {
        return Wide(static_cast<__int128>(value._units)) * PowerOfTen(scale - value._scale);
    }

    /// `units / divisor` at that scale, giving up as few decimals as it takes to fit.
    static std::optional<Decimal> TryFit(const Wide& units, int scale, Wide divisor = 1) {
        // Each pass divides the original units again by a divisor ten times larger, so roundings
        // do not pile up. Units at scale 30 are first tried at 28, divided by 100.
        for (; scale >= 0; --scale, divisor *= 10) {
            if (scale > Decimal::MaxScale) {
                continue;
            }
            if (const Wide rounded = Divide(units, divisor, Rounding::HalfToEven); abs(rounded) <= MaxUnits) {
                Decimal value;
                value._units = rounded.convert_to<__int128>();
                value._scale = scale;
                return value;
            }
        }
        return std::nullopt;
    }

    static Decimal Fit(const Wide& units, int scale, const Wide& divisor = 1) {
        if (const auto value = TryFit(units, scale, divisor)) {
            return *value;
        }
        ThrowOverflow();
    }

    // The scale limit also ends the loop for zero, whose units always divide by 10.
    static Decimal WithoutZerosBeyond(Decimal value, int scale) {
        for (; value._scale > scale && value._units % 10 == 0; --value._scale) {
            value._units /= 10;
        }
        return value;
    }
};

namespace {

constexpr auto UnitsAt = &DecimalBridge::UnitsAt;

/// The digits, which have no leading zero, divided by ten to the power of `scale`.
std::optional<Decimal> FromDigits(std::string digits, int64_t scale) {
    constexpr int64_t kept = 64;
    const int64_t wholeDigits = std::ssize(digits) - scale;
    // Zero is handled before the size check, so that "0e99" is no overflow. With fewer than -28
    // whole digits the value is below 10^-29, which rounds to zero.
    if (digits.empty() || wholeDigits < -Decimal::MaxScale) {
        return DecimalBridge::Fit(0, static_cast<int>(std::clamp<int64_t>(scale, 0, Decimal::MaxScale)));
    }
    // 30 whole digits mean at least 10^29, and the limit is about 7.9 * 10^28.
    if (wholeDigits > Decimal::MaxScale + 1) {
        return std::nullopt;
    }
    // Zeros make up for a negative scale: "5" at scale -3 has 4 whole digits and becomes "5000" at
    // scale 0.
    digits.resize(std::clamp<int64_t>(std::ssize(digits), wholeDigits, kept), '0');
    return DecimalBridge::TryFit(Wide(digits), static_cast<int>(std::ssize(digits) - wholeDigits));
}

Decimal FromRounded(double value, int significantDigits) {
    // The exponent form puts one digit before the point, hence the 1 taken off. NaN and infinity
    // print as words, fail to parse and end in the overflow error.
    if (const auto parsed = Decimal::TryParse(fmt::format("{:.{}e}", value, significantDigits - 1))) {
        return parsed->Normalized();
    }
    ThrowOverflow();
}

bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative || text.starts_with('+'));
    return negative;
}

std::optional<int> ParseExponent(std::string_view text) {
    const bool negative = TakeSign(text);
    // Unsigned, so a second sign is refused; an exponent above 65535 makes the text invalid.
    uint16_t exponent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exponent);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -exponent : exponent;
}

} // namespace

Decimal::Decimal(double value) : Decimal(FromRounded(value, 15)) {}

Decimal::Decimal(float value) : Decimal(FromRounded(value, 7)) {}

Decimal::Decimal(const BigInteger& units, int scale) {
    const auto value = TryParse(fmt::format("{}e{}", units, -scale));
    if (!value) {
        ThrowOverflow();
    }
    *this = *value;
}

Decimal Decimal::MaxValue() {
    return DecimalBridge::Fit(MaxUnits, 0);
}

std::optional<Decimal> Decimal::TryParse(std::string_view text) {
    const bool negative = TakeSign(text);
    const size_t mark = text.find_first_of("eE");
    const auto exponent = mark == std::string_view::npos ? 0 : ParseExponent(text.substr(mark + 1));
    std::string digits(text.substr(0, mark));
    int64_t scale = 0;
    if (const size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        // "1.25e1" leaves the digits "125" at scale 2, and the exponent lowers that to 1: 12.5.
        scale = std::ssize(digits) - static_cast<int64_t>(point);
    }
    if (!exponent || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    // The count of whole digits needs this, and the library would read a leading zero as the mark
    // of an octal number.
    digits.erase(0, digits.find_first_not_of('0'));
    const auto value = FromDigits(std::move(digits), scale - *exponent);
    return value && negative ? -*value : value;
}

Decimal Decimal::Parse(std::string_view text) {
    if (const auto value = TryParse(text)) {
        return *value;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a decimal number", text));
}

Decimal Decimal::Round(int decimals, Rounding mode) const {
    decimals = std::max(decimals, 0);
    return decimals >= _scale
               ? *this
               : DecimalBridge::Fit(Divide(static_cast<__int128>(_units), PowerOfTen(_scale - decimals), mode),
                                    decimals);
}

Decimal Decimal::Normalized() const {
    return DecimalBridge::WithoutZerosBeyond(*this, 0);
}

double Decimal::ToDouble() const {
    const std::string text = ToString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Multiplies before dividing so that the wanted decimals survive: 1.25 at scale 1 is 125 * 10 /
// 100 = 12. `scale` must not be negative, since `Pow` takes an unsigned exponent.
BigInteger Decimal::ToBigInteger(int scale) const {
    return BigInteger::Parse(fmt::to_string(static_cast<__int128>(_units))) * BigInteger::Pow(10, scale) /
           BigInteger::Pow(10, _scale);
}

std::string Decimal::ToString() const {
    const __int128 digits = Abs()._units;
    // One digit more than the scale leaves a digit before the point: 5 units at scale 2 become
    // "005" and then "0.05".
    std::string text = fmt::format("{:0{}}", digits, _scale + 1);
    if (_scale > 0) {
        text.insert(text.size() - _scale, 1, '.');
    }
    return _units < 0 ? "-" + text : text;
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    result._units = -_units;
    return result;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a._scale, b._scale);
    return DecimalBridge::Fit(UnitsAt(a, scale) + UnitsAt(b, scale), scale);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    return DecimalBridge::Fit(Wide(static_cast<__int128>(a._units)) * static_cast<__int128>(b._units),
                              a._scale + b._scale);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    RequireDivisor(b);
    // Scaled so that the quotient lands at 28 decimals. The sign of `b` moves here because
    // `Divide` needs a positive divisor.
    const Wide dividend = UnitsAt(a, Decimal::MaxScale + b._scale) * b.Sign();
    const __int128 divisor = b.Abs()._units;
    const Decimal quotient = DecimalBridge::Fit(dividend, Decimal::MaxScale, divisor);
    // Strips the zeros which that scale brought in: 1 / 4 ends as 0.25, and 1.00 / 2 keeps 0.50.
    return DecimalBridge::WithoutZerosBeyond(quotient, std::max(a._scale - b._scale, 0));
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    RequireDivisor(b);
    const int scale = std::max(a._scale, b._scale);
    // The remainder takes the sign of `a`: -7.5 % 2 is -75 % 20 = -15 at scale 1.
    return DecimalBridge::Fit(UnitsAt(a, scale) % UnitsAt(b, scale), scale);
}

// Weak, because 1.5 and 1.50 are equivalent and yet print differently.
std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a._scale, b._scale);
    return UnitsAt(a, scale).compare(UnitsAt(b, scale)) <=> 0;
}

} // namespace Trelk
