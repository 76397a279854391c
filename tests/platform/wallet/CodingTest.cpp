/*
 * Pins the bytes and text a wallet hands to others: signed transactions, RLP lists, contract calls
 * and the sign-in message. Most checks compare an encoding with a literal and then decode it
 * again, so an error made the same way in both directions still shows. Malformed input must raise
 * std::invalid_argument, while a call to some other function is merely no match.
 */
#include "platform/wallet/Abi.h"
#include "platform/wallet/Rlp.h"
#include "platform/wallet/SignInMessage.h"
#include "platform/wallet/Transaction.h"

#include <gtest/gtest.h>

namespace Trelk::Wallets {
namespace {

using Crypto::ParseHexData;
using Crypto::ToHexData;

const std::string Receiver = "0x3535353535353535353535353535353535353535";

// Pads hex digits on the left to 64 characters, the 32 bytes of one ABI word: "ff" becomes 62
// zeros and ff. Longer text is not cut.
std::string Word(std::string_view digits) {
    return fmt::format("{:0>64}", digits);
}

TEST(WalletCoding, TheExampleOfEip155IsSignedAndReadBack) {
    const Crypto::PrivateKey key(Bytes(32, 0x46));
    const Transaction transaction{.ChainId = 1,
                                  .Nonce = 9,
                                  .GasPrice = 20'000'000'000,
                                  .GasLimit = 21'000,
                                  .Call = {.To = Crypto::Address::Parse(Receiver), .Value = BigInteger::Pow(10, 18)}};
    const Bytes raw = transaction.Sign(key);

    // Inside the list, 825208 is the gas limit (two bytes, 0x5208 = 21000) and 80 is the empty
    // call data. The byte 25 is v under EIP-155: chain 1 * 2 + 35 + parity 0 = 37, which ties the
    // signature to the chain.
    EXPECT_EQ(ToHexData(raw), "0xf86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a7640000"
                              "8025a028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276"
                              "a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83");
    const auto decoded = SignedTransaction::Decode(raw);
    // The encoding has no field for the sender; it is recovered from the signature.
    EXPECT_EQ(decoded.Sender, key.GetAddress());
    EXPECT_EQ(decoded.Content.Sign(key), raw);
}

TEST(WalletCoding, MalformedRlpIsRefused) {
    // In order: nothing at all, a string instead of a list, a list cut short, a byte after the
    // end, a small byte with a needless length prefix, a list inside the list, a long-form length
    // for one byte, and a length too large for the input.
    for (const char* encoded : {"", "83646f67", "c2", "c000", "c28101", "c1c0", "f80180", "ffffffffffffffffff"}) {
        EXPECT_THROW(Rlp::DecodeList(ParseHexData(encoded)), std::invalid_argument) << encoded;
    }
}

TEST(WalletCoding, CallsAreCodedAsTheAbiDescribes) {
    const AbiFunction transfer = AbiFunction::ParseAll(R"([{"type": "event", "name": "Transfer"},
        {"type": "function", "name": "transfer", "inputs": [{"type": "address"}, {"type": "uint256"}]}])")
                                     .at(0);
    const AbiFunction error{"Error", {"string"}};
    const AbiValues arguments{Receiver, BigInteger(255)};
    const Bytes call = transfer.EncodeCall(arguments);

    EXPECT_EQ(ToHexData(call), "0xa9059cbb" + Word(Receiver.substr(2)) + Word("ff"));
    EXPECT_EQ(transfer.DecodeCall(call), arguments);
    // Another function's selector gives an empty result, so a caller can try several functions on
    // the same bytes; damaged arguments behind the right selector throw, as below.
    EXPECT_EQ(error.DecodeCall(call), std::nullopt);
    // A string is dynamic: the first word is the offset of its data (0x20), then come its length
    // (2) and its bytes, padded on the right to a full word.
    EXPECT_EQ(ToHexData(error.EncodeCall({"No"})),
              "0x08c379a0" + Word("20") + Word("2") + "4e6f" + std::string(60, '0'));
    EXPECT_EQ(error.DecodeCall(error.EncodeCall({"No"})), AbiValues{"No"});

    // A uint256 runs from 0 to 2^256 - 1, so both neighbours of that range are refused instead of
    // wrapping.
    EXPECT_THROW(transfer.EncodeCall({Receiver, BigInteger(-1)}), std::invalid_argument);
    EXPECT_THROW(transfer.EncodeCall({Receiver, BigInteger::Pow(2, 256)}), std::invalid_argument);
    EXPECT_THROW(transfer.EncodeCall({"0x35", BigInteger(1)}), std::invalid_argument);
    // The whole call is 4 + 32 + 32 = 68 bytes; 40 bytes end inside the second argument.
    EXPECT_THROW(transfer.DecodeCall(Crypto::ByteView(call).first(40)), std::invalid_argument);
    // The offset is valid here, but the length it leads to is 2^256 - 1, far beyond the data.
    EXPECT_THROW(error.DecodeCall(ParseHexData("08c379a0" + Word("20") + std::string(64, 'f'))), std::invalid_argument);
}

TEST(WalletCoding, TheSignInMessageHasOnlyTheLinesThatThePayloadFills) {
    Json wire = Json::Parse(R"({"domain": "example.com", "address": "0xC0", "version": "1", "chain_id": "1",
                                "nonce": "32891756", "issued_at": "2021-09-30T16:25:24Z"})");
    const std::string head = "example.com wants you to sign in with your Ethereum account:\n0xC0\n\n";
    const std::string required = "\nVersion: 1\nChain ID: 1\nNonce: 32891756\nIssued At: 2021-09-30T16:25:24Z";
    auto payload = FromJson<SignInPayload>(wire);
    EXPECT_EQ(BuildSignInMessage(payload), head + required);
    // An absent statement is written as null, while the other absent fields are left out of the
    // JSON.
    wire["statement"] = nullptr;
    EXPECT_EQ(ToJson(payload), wire);

    payload.Statement = "Welcome";
    payload.Uri = "https://example.com";
    payload.ExpirationTime = "later";
    payload.InvalidBefore = "now";
    payload.Resources = std::vector<std::string>{"a", "b"};
    EXPECT_EQ(BuildSignInMessage(payload), head + "Welcome\n\nURI: https://example.com" + required +
                                               "\nExpiration Time: later\nNot Before: now\nResources:\n- a\n- b");

    // The nonce is required: without it the builder throws and does not drop the line.
    payload.Nonce.reset();
    EXPECT_THROW(BuildSignInMessage(payload), std::invalid_argument);
}

} // namespace
} // namespace Trelk::Wallets
