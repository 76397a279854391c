/*
 * Wraps the hexadecimal codec with the "0x" prefix, exceptions and a length check.
 */
#include "platform/crypto/Bytes.h"

#include <stdexcept>

namespace Trelk::Crypto {

void Append(Bytes& target, ByteView bytes) {
    target.insert(target.end(), bytes.begin(), bytes.end());
}

std::string ToHexData(ByteView bytes) {
    return "0x" + ToHex(bytes);
}

Bytes ParseHexData(std::string_view text) {
    if (auto bytes = TryParseHex(text)) {
        return std::move(*bytes);
    }
    throw std::invalid_argument("Not hexadecimal data");
}

bool IsHexData(std::string_view text, std::size_t byteCount) {
    // The prefix is tested separately because the parser takes it as optional: 42 bare digits
    // would otherwise pass for 20 bytes.
    return text.size() == 2 + 2 * byteCount && text.starts_with("0x") && TryParseHex(text);
}

} // namespace Trelk::Crypto
