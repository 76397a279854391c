#pragma once

#include "platform/crypto/Address.h"

namespace Trelk::Crypto {

/// A secp256k1 signature from which the signer can be recovered.
struct Signature {
    Hash R{};
    Hash S{};
    std::uint8_t RecoveryId = 0;
};

/// The secret behind an Ethereum account.
class PrivateKey {
public:
    /// Raises `std::invalid_argument` unless the bytes are a valid secp256k1 secret.
    explicit PrivateKey(ByteView secret);

    /// A new key from the system's random source.
    static PrivateKey Generate();

    const Hash& Secret() const { return _secret; }
    Address GetAddress() const;

    Signature Sign(const Hash& digest) const;

    /// The personal-message signature of EIP-191, as 65 hexadecimal bytes.
    std::string SignMessage(std::string_view message) const;

private:
    Hash _secret;
};

/// Who signed the digest; nothing for a signature that is malformed or in the malleable high-S form.
std::optional<Address> RecoverSigner(const Hash& digest, const Signature& signature);

/// Who made the personal-message signature; nothing when it is malformed.
std::optional<Address> RecoverMessageSigner(std::string_view message, std::string_view signature);

} // namespace Trelk::Crypto
