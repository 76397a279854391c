/*
 * Does whole-number arithmetic by handing it to Boost's `cpp_int`, while `BigInteger` itself keeps
 * a sign and 64-bit words. Operators load their operands into `Wide`, compute there and store the
 * result back in a normal form. That form has no leading zero words and no negative zero;
 * equality, ordering and `IsZero` read the fields directly and depend on it.
 */
#include "platform/numerics/BigInteger.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <charconv>

namespace Trelk {

using Wide = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// Converts to and from the library's type, which is too heavy for the header.
struct BigIntegerBridge {
    static Wide Load(const BigInteger& value) {
        Wide wide;
        if (!value.IsZero()) {
            import_bits(wide, value._magnitude.begin(), value._magnitude.end(), 64);
        }
        return value._negative ? -wide : wide;
    }

    static BigInteger Store(const Wide& wide) {
        BigInteger value;
        value._negative = wide < 0;
        // Exporting zero would write one zero word, and `IsZero` expects none.
        if (wide != 0) {
            export_bits(wide, std::back_inserter(value._magnitude), 64);
        }
        return value;
    }
};

namespace {

constexpr auto Load = &BigIntegerBridge::Load;
constexpr auto Store = &BigIntegerBridge::Store;

std::optional<BigInteger> ParseDigits(std::string_view digits, int base) {
    Wide value;
    for (const char& character : digits) {
        int digit = 0;
        // Reads a single character, so a sign never counts as a digit: "+-5" fails at the "-".
        if (std::from_chars(&character, &character + 1, digit, base).ec != std::errc()) {
            return std::nullopt;
        }
        value = value * base + digit;
    }
    return digits.empty() ? std::nullopt : std::optional(Store(value));
}

BigInteger Required(std::optional<BigInteger> value, std::string_view text) {
    if (!value) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    }
    return *std::move(value);
}

template <class T>
T Saturate(const BigInteger& value) {
    // The limits are applied in `Wide`, before narrowing can lose bits. `std::clamp` returns a
    // reference to one of its temporary arguments, so the conversion has to stay in this same
    // expression.
    return std::clamp<Wide>(Load(value), std::numeric_limits<T>::min(), std::numeric_limits<T>::max())
        .template convert_to<T>();
}

} // namespace

BigInteger::BigInteger(bool negative, uint64_t magnitude) : _negative(negative) {
    if (magnitude != 0) {
        _magnitude.push_back(magnitude);
    }
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    const bool negative = text.starts_with('-');
    const auto magnitude = ParseDigits(text.substr(negative || text.starts_with('+')), 10);
    // "-0" yields plain zero, since negation marks only a positive number as negative.
    return magnitude && negative ? -*magnitude : magnitude;
}

BigInteger BigInteger::Parse(std::string_view text) {
    return Required(TryParse(text), text);
}

BigInteger BigInteger::FromHex(std::string_view text) {
    return Required(ParseDigits(text.substr(text.starts_with("0x") ? 2 : 0), 16), text);
}

BigInteger BigInteger::FromBytes(std::span<const uint8_t> bytes) {
    Wide wide;
    if (!bytes.empty()) {
        import_bits(wide, bytes.begin(), bytes.end(), 8);
    }
    return Store(wide);
}

BigInteger BigInteger::FromDouble(double value) {
    if (!std::isfinite(value)) {
        throw std::overflow_error(fmt::format("{} is not a whole number", value));
    }
    // Truncating first matters because the format rounds: 2.7 would otherwise print as "3".
    return Parse(fmt::format("{:.0f}", std::trunc(value)));
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
    return Store(pow(Load(base), exponent));
}

double BigInteger::ToDouble() const {
    if (_magnitude.size() == 1) {
        return Sign() * static_cast<double>(_magnitude.front());
    }
    return Load(*this).convert_to<double>();
}

int64_t BigInteger::ToInt64() const {
    return Saturate<int64_t>(*this);
}

int BigInteger::ToInt() const {
    return Saturate<int>(*this);
}

std::vector<uint8_t> BigInteger::ToBytes(size_t minimumSize) const {
    std::vector<uint8_t> bytes;
    if (!IsZero()) {
        export_bits(Load(*this), std::back_inserter(bytes), 8);
    }
    // Taking the smaller size keeps the unsigned subtraction from wrapping. 256 with a minimum of
    // 4 has the bytes 1, 0 and gets two zeros in front.
    bytes.insert(bytes.begin(), minimumSize - std::min(minimumSize, bytes.size()), 0);
    return bytes;
}

std::string BigInteger::ToHex() const {
    // The library throws when asked for the hexadecimal digits of a negative number.
    return Load(Abs()).str(0, std::ios_base::hex);
}

std::string BigInteger::ToString() const {
    return Load(*this).str();
}

BigInteger BigInteger::operator-() const {
    BigInteger result = *this;
    result._negative = Sign() > 0;
    return result;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return Store(Load(a) + Load(b));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return Store(Load(a) - Load(b));
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return Store(Load(a) * Load(b));
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    return Store(Load(a) / Load(b));
}

// The remainder takes the sign of the dividend: -7 % 3 is -1.
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    return Store(Load(a) % Load(b));
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a._negative != b._negative) {
        return b._negative <=> a._negative;
    }
    // Without leading zero words the longer magnitude is the larger one; equal lengths compare
    // from the most significant word down.
    const auto bySize = a._magnitude.size() <=> b._magnitude.size();
    const auto order = bySize != 0 ? bySize : a._magnitude <=> b._magnitude;
    // Among negatives the larger magnitude is the smaller number: 5 is above 3, so -5 is below -3.
    return a._negative ? 0 <=> order : order;
}

} // namespace Trelk
