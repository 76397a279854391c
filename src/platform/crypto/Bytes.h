#pragma once

#include "platform/text/Encoding.h"

#include <array>

namespace Trelk::Crypto {

using ByteView = std::span<const std::uint8_t>;
using Hash = std::array<std::uint8_t, 32>;

void Append(Bytes& target, ByteView bytes);

/// "0x" and small digits, the form in which a chain writes data.
std::string ToHexData(ByteView bytes);

/// Raises `std::invalid_argument` for anything but pairs of hexadecimal digits after an optional "0x".
Bytes ParseHexData(std::string_view text);

/// Whether the text is "0x" and exactly that many bytes in hexadecimal.
bool IsHexData(std::string_view text, std::size_t byteCount);

} // namespace Trelk::Crypto
