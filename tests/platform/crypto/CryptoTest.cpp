/*
 * Compares hashing, address, signing and password functions with known results, and with their own
 * inverses where there is one. Addresses go from text to bytes and back, so a wrong checksum shows
 * as a letter in the wrong case. The signature test signs with a fixed key, then recovers the
 * signer from the message and signature alone.
 */
#include "platform/crypto/Hashing.h"
#include "platform/crypto/PrivateKey.h"

#include <gtest/gtest.h>

namespace Trelk::Crypto {
namespace {

TEST(Crypto, HashesMatchThePublishedVectors) {
    // Keccak-256 pads its input differently from the standardised SHA3-256, so even the digest of
    // no bytes tells the two apart.
    EXPECT_EQ(ToHexData(Keccak256({})), "0xc5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470");
    EXPECT_EQ(ToHexData(Sha256(AsBytes("abc"))), "0xba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHexData(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "0x5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, AddressesAreWrittenWithTheirChecksum) {
    for (const std::string written :
         {"0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
          "0xdbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", "0xD1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb"}) {
        // ToHexData writes lower case, so the case in the result has to be worked out from the
        // twenty bytes and cannot be carried over from the input.
        EXPECT_EQ(Address::Parse(ToHexData(ParseHexData(written))).ToString(), written);
    }
    EXPECT_FALSE(Address::TryParse("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAe"));
    EXPECT_FALSE(Address::TryParse("005aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"));
}

TEST(Crypto, AnAddressInMixedCaseMustCarryItsChecksum) {
    // One letter of each in the wrong case: a typo that would send tokens nowhere.
    EXPECT_FALSE(Address::TryParse("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAeD"));
    EXPECT_FALSE(Address::TryParse("0xfc2309E3ec7622899E1592fd501c6C0F52D59647"));
    const auto checksummed = Address::Parse("0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
    // Text in a single case carries no checksum to compare, so it is accepted and gives the same
    // address.
    EXPECT_EQ(Address::TryParse("0x5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"), checksummed);
    EXPECT_EQ(Address::TryParse("0x5AAEB6053F3E94C9B9A09F33669435E7EF1BEAED"), checksummed);
    EXPECT_THROW(Address::Parse("0xfc2309E3ec7622899E1592fd501c6C0F52D59647"), std::invalid_argument);
}

TEST(Crypto, AMessageSignatureMatchesTheKnownOneAndNamesItsSigner) {
    const PrivateKey key(ParseHexData("0x41722a621b64a7d76e3b1e1648d6c78fd7457b50260fd9d158f37c8ffd9ebfb4"));
    const std::string signature = key.SignMessage("Some data");

    EXPECT_EQ(key.GetAddress().ToString(), "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23");
    EXPECT_EQ(signature, "0xb91467e570a6466aa9e9876cbcd013baba02900b8979d43fe208a4a4f339f5fd"
                         "6007e74cd82e037b800186422fc2da167c747ef045e5d18a5f5d4300f8e1a0291c");
    EXPECT_EQ(RecoverMessageSigner("Some data", signature), key.GetAddress());
    EXPECT_NE(RecoverMessageSigner("Other data", signature), key.GetAddress());
    // The first 130 characters are 0x and the 64 bytes of r and s. The byte replaced is the
    // recovery value, 1c in the real signature.
    EXPECT_EQ(RecoverMessageSigner("Some data", signature.substr(0, 130) + "ff"), std::nullopt);
    EXPECT_EQ(RecoverMessageSigner("Some data", "0x1234"), std::nullopt);
    EXPECT_THROW(PrivateKey(Hash{}), std::invalid_argument);
}

TEST(Crypto, APasswordHashIsSaltedAndVerifiesOnlyItsPassword) {
    const std::string stored = HashPassword("lantern");

    // The salt differs between calls, so stored hashes cannot be compared as text; a password has
    // to go through VerifyPassword.
    EXPECT_NE(stored, HashPassword("lantern"));
    EXPECT_TRUE(VerifyPassword("lantern", stored));
    EXPECT_FALSE(VerifyPassword("Lantern", stored));
    EXPECT_FALSE(VerifyPassword("", ""));
}

} // namespace
} // namespace Trelk::Crypto
