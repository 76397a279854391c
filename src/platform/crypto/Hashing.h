#pragma once

#include "platform/crypto/Bytes.h"

namespace Trelk::Crypto {

/// Ethereum's hash: Keccak with its original padding, which is not SHA3-256.
Hash Keccak256(ByteView data);
Hash Sha256(ByteView data);
Hash HmacSha256(ByteView key, ByteView data);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsMatch(ByteView first, ByteView second);

/// Bytes from the system's random source.
Bytes RandomBytes(std::size_t count);

/// An unguessable text of that many characters of the alphabet.
std::string RandomText(std::size_t length,
                       std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

/// A salted scrypt hash, as a text to store.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);

} // namespace Trelk::Crypto
