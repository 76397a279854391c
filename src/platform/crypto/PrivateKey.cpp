/*
 * Signs and recovers signers with libsecp256k1, sharing one context that is made on first use.
 * Messages are wrapped and hashed to a digest, and then take the same path as plain digests.
 * Recovery runs it backwards: signature and digest give a public key, whose hash gives the
 * address.
 */
#include "platform/crypto/PrivateKey.h"

#include "platform/crypto/Hashing.h"

#include <secp256k1_recovery.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Trelk::Crypto {
namespace {

/// Message signatures carry the recovery id with this offset.
constexpr std::uint8_t RecoveryOffset = 27;

const secp256k1_context* Curve() {
    static const auto context = [] {
        std::shared_ptr<secp256k1_context> created(secp256k1_context_create(SECP256K1_CONTEXT_NONE),
                                                   secp256k1_context_destroy);
        // Random blinding protects secret-key operations against side channels. A throw leaves the
        // static unset, so the next call starts over.
        if (!secp256k1_context_randomize(created.get(), RandomBytes(32).data())) {
            throw std::runtime_error("Could not blind the signing context");
        }
        return created;
    }();
    return context.get();
}

Address AddressOf(const secp256k1_pubkey& key) {
    std::array<std::uint8_t, 65> point;
    std::size_t size = point.size();
    secp256k1_ec_pubkey_serialize(Curve(), point.data(), &size, &key, SECP256K1_EC_UNCOMPRESSED);
    // The uncompressed point is a 0x04 byte and two 32-byte coordinates; only the 64 coordinate
    // bytes are hashed.
    return Address::FromTail(Keccak256(ByteView(point).subspan(1)));
}

Hash MessageDigest(std::string_view message) {
    // The literal is split because "E" is a hexadecimal digit and would be read as part of the
    // \x19 escape. The length counts bytes, in decimal: "hello" is hashed as the prefix and then
    // "5hello".
    return Keccak256(AsBytes("\x19"
                             "Ethereum Signed Message:\n" +
                             std::to_string(message.size()) + std::string(message)));
}

Signature FromCompact(ByteView bytes, int recoveryId) {
    Signature signature{.RecoveryId = static_cast<std::uint8_t>(recoveryId)};
    // Bytes after the first 64 are ignored, which lets a 65-byte message signature be passed
    // whole.
    std::ranges::copy(bytes.first(32), signature.R.begin());
    std::ranges::copy(bytes.subspan(32, 32), signature.S.begin());
    return signature;
}

Bytes ToCompact(const Signature& signature) {
    Bytes bytes;
    Append(bytes, signature.R);
    Append(bytes, signature.S);
    return bytes;
}

bool IsHighS(const secp256k1_ecdsa_recoverable_signature& signature) {
    secp256k1_ecdsa_signature plain;
    secp256k1_ecdsa_recoverable_signature_convert(Curve(), &plain, &signature);
    // With no output given, normalizing only reports whether S was in the upper half.
    return secp256k1_ecdsa_signature_normalize(Curve(), nullptr, &plain) == 1;
}

} // namespace

PrivateKey::PrivateKey(ByteView secret) {
    // The length is tested first because the library reads 32 bytes unasked. It refuses zero and
    // values not below the curve's order.
    if (secret.size() != _secret.size() || !secp256k1_ec_seckey_verify(Curve(), secret.data())) {
        throw std::invalid_argument("Not a private key");
    }
    std::ranges::copy(secret, _secret.begin());
}

PrivateKey PrivateKey::Generate() {
    // One draw in 2^128 lies outside the curve's order, which is not worth a retry.
    return PrivateKey(RandomBytes(32));
}

Address PrivateKey::GetAddress() const {
    secp256k1_pubkey key;
    if (!secp256k1_ec_pubkey_create(Curve(), &key, _secret.data())) {
        throw std::runtime_error("Could not derive the public key");
    }
    return AddressOf(key);
}

Signature PrivateKey::Sign(const Hash& digest) const {
    secp256k1_ecdsa_recoverable_signature signature;
    // The null nonce function selects the library's deterministic default, so the same key and
    // digest give the same signature. Its S is in the low form that recovery demands.
    if (!secp256k1_ecdsa_sign_recoverable(Curve(), &signature, digest.data(), _secret.data(), nullptr, nullptr)) {
        throw std::runtime_error("Could not sign");
    }
    std::array<std::uint8_t, 64> compact;
    int recoveryId = 0;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(Curve(), compact.data(), &recoveryId, &signature);
    return FromCompact(compact, recoveryId);
}

std::string PrivateKey::SignMessage(std::string_view message) const {
    const Signature signature = Sign(MessageDigest(message));
    Bytes bytes = ToCompact(signature);
    // Id 1 is written as 28, so the text ends in "1c".
    bytes.push_back(signature.RecoveryId + RecoveryOffset);
    return ToHexData(bytes);
}

std::optional<Address> RecoverSigner(const Hash& digest, const Signature& signature) {
    secp256k1_ecdsa_recoverable_signature parsed;
    secp256k1_pubkey key;
    // The order matters: the id is bounded before the library sees it, as parsing accepts no id
    // outside 0 to 3, and the S test needs a parsed signature. Almost any well-formed signature
    // yields some address, so a caller must compare it with the expected one.
    const bool recovered = signature.RecoveryId <= 1 &&
                           secp256k1_ecdsa_recoverable_signature_parse_compact(
                               Curve(), &parsed, ToCompact(signature).data(), signature.RecoveryId) &&
                           !IsHighS(parsed) && secp256k1_ecdsa_recover(Curve(), &key, &parsed, digest.data());
    return recovered ? std::optional(AddressOf(key)) : std::nullopt;
}

std::optional<Address> RecoverMessageSigner(std::string_view message, std::string_view signature) {
    if (!IsHexData(signature, 65)) {
        return std::nullopt;
    }
    // The last byte is the recovery id: 28 and 1 both give 1. Values such as 26 or 29 become 26
    // and 2, which recovery turns down.
    const Bytes bytes = ParseHexData(signature);
    // Some wallets leave the offset out.
    const int recoveryId = bytes.back() >= RecoveryOffset ? bytes.back() - RecoveryOffset : bytes.back();
    return RecoverSigner(MessageDigest(message), FromCompact(bytes, recoveryId));
}

} // namespace Trelk::Crypto
