/*
 * Turns colours into hexadecimal text and back, with one byte for each channel.
 */
#include "platform/numerics/Color.h"

#include "platform/text/Encoding.h"

#include <stdexcept>

namespace Trelk {
namespace {

// Clamping first keeps each channel at two digits. 0.5 * 255 is 127.5, and the half goes to the
// even 128, printed as "80".
int ToByte(float channel) {
    return Math::RoundToInt(Math::Clamp01(channel) * 255);
}

} // namespace

std::optional<Color> Color::TryParseHex(std::string_view text) {
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    std::string digits = "0x";
    for (const char digit : text) {
        // Short forms double each digit: "F80" becomes "0xFF8800".
        digits.append(text.size() <= 4 ? 2 : 1, digit);
    }
    // The qualifier is needed because the member of the same name hides the free function.
    const auto bytes = Trelk::TryParseHex(digits);
    if (!bytes || bytes->size() < 3 || bytes->size() > 4) {
        return std::nullopt;
    }
    return FromBytes((*bytes)[0], (*bytes)[1], (*bytes)[2], bytes->size() == 4 ? (*bytes)[3] : 255);
}

Color Color::FromHex(std::string_view text) {
    if (const auto color = TryParseHex(text)) {
        return *color;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(R), ToByte(G), ToByte(B));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(A));
}

std::string Color::ToString() const {
    return "#" + ToHexRgba();
}

} // namespace Trelk
