#pragma once

#include "platform/crypto/PrivateKey.h"
#include "platform/numerics/BigInteger.h"

namespace Trelk::Wallets {

/// A number as JSON-RPC writes it.
std::string ToQuantity(const BigInteger& number);

/// What a wallet is asked to do on a chain.
struct ContractCall {
    Crypto::Address To;
    Bytes Data;
    BigInteger Value;
};

/// A call with its place in the sender's sequence and its gas, bound to one chain as EIP-155 describes.
struct Transaction {
    BigInteger ChainId;
    BigInteger Nonce;
    BigInteger GasPrice;
    BigInteger GasLimit;
    ContractCall Call;

    /// The bytes that `eth_sendRawTransaction` takes.
    Bytes Sign(const Crypto::PrivateKey& key) const;
};

/// A transaction as a node receives it.
struct SignedTransaction {
    Transaction Content;
    Crypto::Address Sender;

    /// Raises `std::invalid_argument` when the bytes are malformed, name no chain or carry no valid signature.
    static SignedTransaction Decode(Crypto::ByteView raw);
};

/// What an admin of a smart account signs so that a relay may make the call for it, once.
std::string RelayedCallMessage(const BigInteger& chainId, const Crypto::Address& account, const BigInteger& nonce,
                               const ContractCall& call);

} // namespace Trelk::Wallets
