/*
 * Wraps Crypto++ for digests, random values and password hashes. A stored password is the Base64
 * text of a 16-byte salt followed by the 32 bytes that scrypt derives; verifying cuts the salt
 * off, derives again and compares.
 */
#include "platform/crypto/Hashing.h"

#include <cryptopp/hmac.h>
#include <cryptopp/keccak.h>
#include <cryptopp/misc.h>
#include <cryptopp/osrng.h>
#include <cryptopp/scrypt.h>
#include <cryptopp/sha.h>

namespace Trelk::Crypto {
namespace {

constexpr std::size_t SaltSize = 16;
// The cost is not part of the stored text, so changing it makes existing password hashes fail to
// verify. The salt size is bound in the same way.
constexpr std::uint64_t ScryptCost = 1 << 15;

Hash Digest(CryptoPP::HashTransformation&& function, ByteView data) {
    Hash hash;
    function.CalculateDigest(hash.data(), data.data(), data.size());
    return hash;
}

Hash Stretch(std::string_view password, ByteView salt) {
    Hash hash;
    const ByteView secret = AsBytes(password);
    CryptoPP::Scrypt().DeriveKey(hash.data(), hash.size(), secret.data(), secret.size(), salt.data(), salt.size(),
                                 ScryptCost);
    return hash;
}

} // namespace

Hash Keccak256(ByteView data) {
    return Digest(CryptoPP::Keccak_256(), data);
}

Hash Sha256(ByteView data) {
    return Digest(CryptoPP::SHA256(), data);
}

Hash HmacSha256(ByteView key, ByteView data) {
    return Digest(CryptoPP::HMAC<CryptoPP::SHA256>(key.data(), key.size()), data);
}

bool SecretsMatch(ByteView first, ByteView second) {
    // Two empty views match without the library call, so it is not handed their possibly null
    // pointers.
    return first.size() == second.size() &&
           (first.empty() || CryptoPP::VerifyBufsEqual(first.data(), second.data(), first.size()));
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    CryptoPP::OS_GenerateRandomBlock(false, bytes.data(), bytes.size());
    return bytes;
}

std::string RandomText(std::size_t length, std::string_view alphabet) {
    CryptoPP::NonblockingRng source;
    std::string text(length, ' ');
    for (char& character : text) {
        // Both bounds are inclusive, hence the minus one: 62 characters give indexes 0 to 61. The
        // alphabet must not be empty, or the upper bound wraps around.
        character = alphabet[source.GenerateWord32(0, static_cast<CryptoPP::word32>(alphabet.size() - 1))];
    }
    return text;
}

std::string HashPassword(std::string_view password) {
    Bytes stored = RandomBytes(SaltSize);
    Append(stored, Stretch(password, stored));
    return ToBase64Url(stored);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    const auto bytes = TryParseBase64(stored);
    // Guards the split below; a remainder that is not 32 bytes long then fails in the comparison.
    if (!bytes || bytes->size() <= SaltSize) {
        return false;
    }
    const ByteView view = *bytes;
    return SecretsMatch(Stretch(password, view.first(SaltSize)), view.subspan(SaltSize));
}

} // namespace Trelk::Crypto
