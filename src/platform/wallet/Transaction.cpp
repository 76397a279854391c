/*
 * Signs and decodes Ethereum transactions of nine fields, whose V also names the chain. `Sign`
 * hashes the fields with placeholders where the signature goes, then encodes them again with the
 * signature. `Decode` runs this backwards: it rebuilds the same digest and recovers the sender
 * from it. Both directions share `Encode` and `SigningDigest`, so a change to either affects them
 * together.
 */
#include "platform/wallet/Transaction.h"

#include "platform/crypto/Hashing.h"
#include "platform/wallet/Rlp.h"

namespace Trelk::Wallets {
namespace {

constexpr std::size_t FieldCount = 9;
/// A signature's V is twice the chain id, plus this, plus the recovery id.
constexpr int ChainOffset = 35;

// The order of the fields is part of the format, and `Decode` reads them by the same indexes.
Bytes Encode(const Transaction& transaction, const BigInteger& v, const BigInteger& r, const BigInteger& s) {
    const auto& to = transaction.Call.To.Value;
    return Rlp::EncodeList({transaction.Nonce.ToBytes(), transaction.GasPrice.ToBytes(), transaction.GasLimit.ToBytes(),
                            Bytes(to.begin(), to.end()), transaction.Call.Value.ToBytes(), transaction.Call.Data,
                            v.ToBytes(), r.ToBytes(), s.ToBytes()});
}

Crypto::Hash SigningDigest(const Transaction& transaction) {
    // As EIP-155 lays down, the chain id stands in for V while R and S are zero. That ties the
    // signature to one chain.
    return Crypto::Keccak256(Encode(transaction, transaction.ChainId, 0, 0));
}

Crypto::Hash PadScalar(const Bytes& scalar) {
    Crypto::Hash padded{};
    if (scalar.size() > padded.size()) {
        throw std::invalid_argument("Invalid transaction signature");
    }
    // RLP numbers carry no leading zeros, so a scalar may arrive shorter than the signature needs.
    // Copying from the back aligns it to the right: 31 bytes leave the first byte zero.
    std::ranges::copy_backward(scalar, padded.end());
    return padded;
}

} // namespace

std::string ToQuantity(const BigInteger& number) {
    // Zero is spelled out because a JSON-RPC quantity needs at least one digit.
    return number.IsZero() ? "0x0" : "0x" + number.ToHex();
}

Bytes Transaction::Sign(const Crypto::PrivateKey& key) const {
    const Crypto::Signature signature = key.Sign(SigningDigest(*this));
    // On chain 1, recovery id 0 gives 1 * 2 + 35 + 0 = 37, and recovery id 1 gives 38.
    return Encode(*this, ChainId * 2 + ChainOffset + signature.RecoveryId, BigInteger::FromBytes(signature.R),
                  BigInteger::FromBytes(signature.S));
}

SignedTransaction SignedTransaction::Decode(Crypto::ByteView raw) {
    const std::vector<Bytes> fields = Rlp::DecodeList(raw);
    // The count is tested first, so `fields[3]` exists when its size is read. A contract creation
    // has an empty recipient and is refused here.
    if (fields.size() != FieldCount || fields[3].size() != sizeof(Crypto::Address::Value)) {
        throw std::invalid_argument("Not a transaction to an address");
    }
    const auto number = [&](std::size_t index) { return BigInteger::FromBytes(fields[index]); };
    // Undoes the sum in `Sign`: 38 leaves 3, which is chain 3 / 2 = 1 and recovery id 3 % 2 = 1.
    // The older values 27 and 28 carry no chain and turn negative.
    const BigInteger v = number(6) - ChainOffset;
    if (v.Sign() < 0) {
        throw std::invalid_argument("The transaction names no chain");
    }

    const Transaction content{
        .ChainId = v / 2,
        .Nonce = number(0),
        .GasPrice = number(1),
        .GasLimit = number(2),
        .Call = {.To = Crypto::Address::FromTail(fields[3]), .Data = fields[5], .Value = number(4)}};
    const Crypto::Signature signature{PadScalar(fields[7]), PadScalar(fields[8]),
                                      static_cast<std::uint8_t>((v % 2).ToInt())};
    // The sender is not among the fields. Recovery finds it from the digest, so altering a signed
    // field gives a different sender or none at all.
    const auto sender = Crypto::RecoverSigner(SigningDigest(content), signature);
    if (!sender) {
        throw std::invalid_argument("Invalid transaction signature");
    }
    return {content, *sender};
}

// `SmartWallet` has this text signed before a relay. Changing its wording or order changes what
// the signature covers.
std::string RelayedCallMessage(const BigInteger& chainId, const Crypto::Address& account, const BigInteger& nonce,
                               const ContractCall& call) {
    return fmt::format("Relayed call\nChain ID: {}\nAccount: {}\nNonce: {}\nTo: {}\nValue: {}\nData: {}", chainId,
                       account.ToString(), nonce, call.To.ToString(), call.Value, Crypto::ToHexData(call.Data));
}

} // namespace Trelk::Wallets
