#pragma once

#include "platform/crypto/Bytes.h"

namespace Trelk::Crypto {

/// The 20 bytes that name an account or a contract on an Ethereum chain.
struct Address {
    std::array<std::uint8_t, 20> Value{};

    /// Reads "0x" and 40 hexadecimal digits, all in small letters, all in capitals, or in the checksum form.
    static std::optional<Address> TryParse(std::string_view text);
    /// Raises `std::invalid_argument` where `TryParse` gives nothing.
    static Address Parse(std::string_view text);
    /// The last 20 bytes of a hash or of an ABI word.
    static Address FromTail(ByteView bytes);

    /// The mixed-case checksum form of EIP-55.
    std::string ToString() const;

    auto operator<=>(const Address&) const = default;
};

} // namespace Trelk::Crypto
