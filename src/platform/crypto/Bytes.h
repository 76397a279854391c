#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk::Crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;
using Hash = std::array<std::uint8_t, 32>;

ByteView AsBytes(std::string_view text);
std::string AsText(ByteView bytes);
void Append(Bytes& target, ByteView bytes);

/// Lower-case digits after "0x".
std::string ToHex(ByteView bytes);

/// Accepts either letter case, with or without "0x". Raises `std::invalid_argument` for anything else.
Bytes FromHex(std::string_view text);

/// Whether the text is "0x" and exactly that many bytes in hexadecimal.
bool IsHex(std::string_view text, std::size_t byteCount);

/// The URL-safe alphabet without padding, as web tokens use it.
std::string ToBase64Url(ByteView bytes);
std::optional<Bytes> FromBase64Url(std::string_view text);

} // namespace Trelk::Crypto
