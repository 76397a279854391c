#include "platform/crypto/Address.h"

#include "platform/crypto/Hashing.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Trelk::Crypto {

std::optional<Address> Address::TryParse(std::string_view text) {
    return IsHexData(text, 20) ? std::optional(FromTail(ParseHexData(text))) : std::nullopt;
}

Address Address::Parse(std::string_view text) {
    if (const auto address = TryParse(text)) {
        return *address;
    }
    throw std::invalid_argument("Not an address: " + std::string(text));
}

Address Address::FromTail(ByteView bytes) {
    Address address;
    if (bytes.size() < address.Value.size()) {
        throw std::invalid_argument("An address has 20 bytes");
    }
    std::ranges::copy(bytes.last(address.Value.size()), address.Value.begin());
    return address;
}

std::string Address::ToString() const {
    std::string digits = ToHex(Value);
    const std::string checksum = ToHex(Keccak256(AsBytes(digits)));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (checksum[i] >= '8') {
            digits[i] = static_cast<char>(std::toupper(digits[i]));
        }
    }
    return "0x" + digits;
}

} // namespace Trelk::Crypto
