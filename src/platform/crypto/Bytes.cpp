#include "platform/crypto/Bytes.h"

#include <cryptopp/base64.h>
#include <fmt/ranges.h>

#include <charconv>
#include <stdexcept>

namespace Trelk::Crypto {
namespace {

Bytes Filter(CryptoPP::BufferedTransformation&& filter, ByteView input) {
    filter.Put(input.data(), input.size());
    filter.MessageEnd();
    Bytes output(filter.MaxRetrievable());
    filter.Get(output.data(), output.size());
    return output;
}

} // namespace

ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

void Append(Bytes& target, ByteView bytes) {
    target.insert(target.end(), bytes.begin(), bytes.end());
}

std::string ToHex(ByteView bytes) {
    return fmt::format("0x{:02x}", fmt::join(bytes, ""));
}

Bytes FromHex(std::string_view text) {
    if (text.starts_with("0x")) {
        text.remove_prefix(2);
    }
    if (text.size() % 2 != 0) {
        throw std::invalid_argument("Hexadecimal data needs an even number of digits");
    }
    Bytes bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = text.data() + 2 * i;
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
            throw std::invalid_argument("Not hexadecimal data");
        }
    }
    return bytes;
}

bool IsHex(std::string_view text, std::size_t byteCount) {
    return text.size() == 2 + 2 * byteCount && text.starts_with("0x") &&
           text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos;
}

std::string ToBase64Url(ByteView bytes) {
    return AsText(Filter(CryptoPP::Base64URLEncoder(), bytes));
}

std::optional<Bytes> FromBase64Url(std::string_view text) {
    // The decoder skips what it does not know, so only a text that it writes back unchanged is valid.
    Bytes bytes = Filter(CryptoPP::Base64URLDecoder(), AsBytes(text));
    return ToBase64Url(bytes) == text ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace Trelk::Crypto
