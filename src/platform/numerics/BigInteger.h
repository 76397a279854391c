#pragma once

#include "platform/text/Printable.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Trelk {

/// A whole number of any size.
class BigInteger {
public:
    BigInteger() = default;
    template <std::integral T>
    BigInteger(T value)
        : BigInteger(value < T{}, value < T{} ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value)) {}

    /// Decimal digits after an optional sign.
    static std::optional<BigInteger> TryParse(std::string_view text);
    /// As `TryParse`, raising `std::invalid_argument`.
    static BigInteger Parse(std::string_view text);
    /// Hexadecimal digits after an optional "0x"; raises `std::invalid_argument`.
    static BigInteger FromHex(std::string_view text);
    /// Unsigned, most significant byte first.
    static BigInteger FromBytes(std::span<const uint8_t> bytes);
    /// Truncates; raises `std::overflow_error` for NaN and infinity.
    static BigInteger FromDouble(double value);
    static BigInteger Pow(const BigInteger& base, unsigned exponent);

    bool IsZero() const { return _magnitude.empty(); }
    int Sign() const { return _negative ? -1 : !IsZero(); }
    BigInteger Abs() const { return _negative ? -*this : *this; }

    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// These two saturate.
    int64_t ToInt64() const;
    int ToInt() const;
    /// The magnitude, most significant byte first, padded with zeros to `minimumSize`. Zero has no bytes of its own.
    std::vector<uint8_t> ToBytes(size_t minimumSize = 0) const;
    /// The magnitude in small hexadecimal digits, without prefix or leading zeros.
    std::string ToHex() const;
    std::string ToString() const;

    /// Division truncates towards zero; dividing by zero raises `std::overflow_error`.
    BigInteger operator-() const;
    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }
    friend bool operator==(const BigInteger&, const BigInteger&) = default;
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

private:
    friend struct BigIntegerBridge;

    BigInteger(bool negative, uint64_t magnitude);

    bool _negative = false;
    /// Most significant word first, without leading zeros.
    std::vector<uint64_t> _magnitude;
};

} // namespace Trelk
