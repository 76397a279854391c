#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Small digits, no prefix.
std::string ToHex(std::span<const uint8_t> bytes);
/// Pairs of digits of either case after an optional "0x".
std::optional<Bytes> TryParseHex(std::string_view text);

std::string ToBase64(std::span<const uint8_t> bytes);
/// The URL-safe alphabet, without padding.
std::string ToBase64Url(std::span<const uint8_t> bytes);
/// Either alphabet, padded or not.
std::optional<Bytes> TryParseBase64(std::string_view text);

} // namespace Trelk
