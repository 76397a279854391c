/*
 * Converts between the 20 bytes of an address and its text. Parsing checks the form first, then
 * decodes, and for mixed case writes the address out again to compare the checksum.
 */
#include "platform/crypto/Address.h"

#include "platform/crypto/Hashing.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Trelk::Crypto {

std::optional<Address> Address::TryParse(std::string_view text) {
    if (!IsHexData(text, 20)) {
        return std::nullopt;
    }
    // Cannot throw here: the check above has made sure of 20 valid bytes.
    const auto address = FromTail(ParseHexData(text));
    // Letters of one case carry no checksum; mixed ones must be the checksum, or the address has a typo.
    const auto digits = text.substr(2);
    const bool isMixed = std::ranges::any_of(digits, [](char c) { return std::islower(c) != 0; }) &&
                         std::ranges::any_of(digits, [](char c) { return std::isupper(c) != 0; });
    return !isMixed || address.ToString() == text ? std::optional(address) : std::nullopt;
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
    // Of a 32-byte word the first 12 bytes are skipped.
    std::ranges::copy(bytes.last(address.Value.size()), address.Value.begin());
    return address;
}

std::string Address::ToString() const {
    std::string digits = ToHex(Value);
    // The hash is taken over the text of the digits, not over the 20 bytes. Digit i becomes a
    // capital when hash digit i is 8 or more: "c" over "a" turns into "C", over "3" it stays.
    const std::string checksum = ToHex(Keccak256(AsBytes(digits)));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (checksum[i] >= '8') {
            digits[i] = static_cast<char>(std::toupper(digits[i]));
        }
    }
    return "0x" + digits;
}

} // namespace Trelk::Crypto
