#pragma once

#include "platform/crypto/Bytes.h"

/// Ethereum's recursive length prefix, for what a transaction needs of it: one flat list of byte strings.
namespace Trelk::Wallets::Rlp {

Bytes EncodeList(const std::vector<Bytes>& items);

/// Raises `std::invalid_argument` for anything that `EncodeList` would not have written.
std::vector<Bytes> DecodeList(Crypto::ByteView encoded);

} // namespace Trelk::Wallets::Rlp
