#pragma once

#include "platform/numerics/BigInteger.h"

namespace Trelk {

enum class Rounding { HalfToEven, HalfAwayFromZero, TowardZero, Down, Up };

/// An exact decimal fraction: 96 bits of digits, up to 28 of them after the point. It keeps its scale, so 1.50
/// prints as "1.50" yet equals 1.5. A result with too many decimals is rounded half to even; one that is too
/// large, and a division by zero, raise `std::overflow_error`.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T value) : _units(value) {}
    /// Keeps 15 significant digits.
    explicit Decimal(double value);
    /// Keeps 7 significant digits.
    explicit Decimal(float value);
    /// `units` divided by ten to the power of `scale`.
    explicit Decimal(const BigInteger& units, int scale = 0);

    static Decimal MaxValue();
    /// Invariant text: an optional sign, digits with an optional point, an optional exponent.
    static std::optional<Decimal> TryParse(std::string_view text);
    /// As `TryParse`, raising `std::invalid_argument`.
    static Decimal Parse(std::string_view text);

    int Scale() const { return _scale; }
    bool IsZero() const { return _units == 0; }
    int Sign() const { return (_units > 0) - (_units < 0); }
    Decimal Abs() const { return _units < 0 ? -*this : *this; }
    /// Never adds decimals.
    Decimal Round(int decimals = 0, Rounding mode = Rounding::HalfToEven) const;
    Decimal Truncate() const { return Round(0, Rounding::TowardZero); }
    Decimal Floor() const { return Round(0, Rounding::Down); }
    Decimal Ceiling() const { return Round(0, Rounding::Up); }
    /// The same value without trailing zeros.
    Decimal Normalized() const;

    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// These two truncate and saturate.
    int64_t ToInt64() const { return ToBigInteger().ToInt64(); }
    int ToInt() const { return ToBigInteger().ToInt(); }
    /// The value times ten to the power of `scale`, truncated: `ToBigInteger(18)` is a token amount on the chain.
    BigInteger ToBigInteger(int scale = 0) const;
    /// Invariant, with every decimal of its scale and no exponent.
    std::string ToString() const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    friend struct DecimalBridge;

    // Aligned to eight, not sixteen: clang 19 can place a coroutine's by-value argument of sixteen-byte alignment
    // off its alignment in the coroutine's frame, and then read it with an aligned load that faults. A reference
    // cannot bind to the digits where they lie: they are read as a value first.
    __int128 _units __attribute__((packed, aligned(8))) = 0;
    int _scale = 0;
};

} // namespace Trelk
