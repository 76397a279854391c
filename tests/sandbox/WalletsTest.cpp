#include "platform/storage/Files.h"
#include "platform/wallet/Abi.h"
#include "platform/wallet/SignInMessage.h"
#include "sandbox/SandboxTest.h"
#include "sandbox/chain/Ledger.h"

#include <filesystem>

namespace Trelk::Sandbox {
namespace {

using Crypto::PrivateKey;

class SandboxWallets : public SandboxTest {
protected:
    SandboxWallets() { sandbox.Become("ada"); }

    /// A refusal is raised.
    Json Post(const std::string& path, Json::MemberList body) {
        const auto answer = Json::Parse(
            sandbox.Send({.Method = "POST", .Path = path, .Body = Json::Object(std::move(body)).ToString()}).Body);
        return answer.Contains("error") ? throw std::runtime_error(answer["error"].ToString()) : answer;
    }

    std::string Nonce() {
        return sandbox.Query(fmt::format(R"({{ getNonce(walletAddress: "{}") {{ nonce }} }})", address))
            .At("getNonce")["nonce"]
            .AsString();
    }

    Json WithSignature(std::string_view mutation, const std::string& signature) {
        return Mutate(fmt::format(R"({}(walletAddress: "{}", signature: "{}") {{ accountUid }})", mutation, address,
                                  signature))["accountUid"];
    }

    const PrivateKey key = PrivateKey::Generate();
    const PrivateKey thief = PrivateKey::Generate();
    const std::string address = key.GetAddress().ToString();
};

TEST_F(SandboxWallets, ANonceProvesItsOwnWalletOnceAndNotForLong) {
    const std::string nonce = Nonce();
    EXPECT_REFUSED(WithSignature("linkWalletOrLogin", thief.SignMessage(nonce)), "no open nonce");
    EXPECT_REFUSED(WithSignature("loginForCustomToken", key.SignMessage(nonce)), "Unauthorized");
    EXPECT_EQ(WithSignature("linkWalletOrLogin", key.SignMessage(nonce)), "ada");
    EXPECT_REFUSED(WithSignature("loginForCustomToken", key.SignMessage(nonce)), "no open nonce");

    const std::string late = key.SignMessage(Nonce());
    Clock::Advance(11min);
    EXPECT_REFUSED(WithSignature("loginForCustomToken", late), "no open nonce");

    sandbox.Become("bob");
    EXPECT_EQ(WithSignature("linkWalletOrLogin", key.SignMessage(Nonce())), "ada");
    const std::string smart = Ledger::SmartAccountOf(address);
    EXPECT_REFUSED(Mutate(fmt::format(R"(registerDeputy(input: {{walletAddress: "{}", deputyWalletAddress: "{}"}})
                                         {{ success }})",
                                      smart, Ledger::DeputyOf(smart))),
                   "None of your wallets");
}

TEST_F(SandboxWallets, ASignInMessageCannotBeChangedOrReplayed) {
    WithSignature("linkWalletOrLogin", key.SignMessage(Nonce()));
    const auto payload = FromJson<Wallets::SignInPayload>(
        Post("/auth/payload", {{"address", address}, {"chainId", "31337"}})["payload"]);
    const auto login = [&](const Wallets::SignInPayload& sent, const PrivateKey& signer) {
        const std::string signature = signer.SignMessage(Wallets::BuildSignInMessage(sent));
        return Post("/auth/login", {{"payload", Json::Object({{"Payload", ToJson(sent)}, {"Signature", signature}})}});
    };
    auto changed = payload;
    changed.Domain = "elsewhere.example";

    EXPECT_REFUSED(login(changed, key), "no open nonce");
    EXPECT_REFUSED(login(payload, thief), "no open nonce");
    EXPECT_EQ(login(payload, key)["uid"], "ada");
    EXPECT_REFUSED(login(payload, key), "no open nonce");
}

TEST_F(SandboxWallets, ACodeOpensItsWalletOnceAndNotForLong) {
    const auto send = [&] {
        const auto answer = sandbox.Send({.Method = "POST",
                                          .Path = "/wallet/v1/codes",
                                          .Body = R"({"type": "email", "recipient": "ada@example.com"})"});
        const std::string code = sandbox.LatestCodeFor("ada@example.com");
        EXPECT_EQ(code.size(), 6u);
        EXPECT_THAT(answer.Body, testing::Not(testing::HasSubstr(code))) << "only the owner of the address sees it";
        return Json(code);
    };
    const auto login = [&](const char* recipient, const Json& code) {
        return Post("/wallet/v1/login", {{"type", "email"}, {"recipient", recipient}, {"proof", code}})["secret"];
    };
    const Json code = send();
    EXPECT_REFUSED(login("ada@example.com", "wrong!"), "code is wrong");
    EXPECT_REFUSED(login("bob@example.com", code), "code is wrong");
    const Json secret = login("Ada@Example.com", code);
    EXPECT_REFUSED(login("ada@example.com", code), "code is wrong");

    const Json late = send();
    Clock::Advance(11min);
    EXPECT_REFUSED(login("ada@example.com", late), "expired");
    EXPECT_EQ(login("ada@example.com", send()), secret);
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(DataPath("sandbox/outbox")).permissions(), owner_read | owner_write);
}

TEST_F(SandboxWallets, TheNodeAndTheRelayTakeEachSignedCallOnce) {
    const Wallets::ContractCall overdraft{
        Crypto::Address::Parse(Ledger::TokenAddress("MUD")),
        Wallets::AbiFunction{"transfer", {"address", "uint256"}}.EncodeCall({address, BigInteger(1)})};
    const auto rpc = [&](const char* method, const Json& parameter) {
        return Post("/chain", {{"id", 1}, {"method", method}, {"params", Json::Array({parameter})}})["result"];
    };
    const auto send = [&](int chainId, int gas) {
        return rpc("eth_sendRawTransaction",
                   Crypto::ToHexData(Wallets::Transaction{chainId, 0, 0, gas, overdraft}.Sign(key)));
    };
    EXPECT_REFUSED(send(1, 50'000), "invalid chain id");
    // The call needs 21,000 and 16 for each of its 68 bytes, as a wallet reckons it, and no more.
    ASSERT_EQ(overdraft.Data.size(), 68);
    EXPECT_REFUSED(send(31337, 22'087), "gas too low");
    EXPECT_REFUSED(rpc("eth_sendRawTransaction", "0xc0"), "Not a transaction");
    EXPECT_EQ(rpc("eth_getTransactionReceipt", send(31337, 22'088))["status"], "0x0");
    EXPECT_REFUSED(send(31337, 50'000), "nonce too low");

    const auto smart = Crypto::Address::Parse(Ledger::SmartAccountOf(address));
    const Wallets::ContractCall addThief{smart, Wallets::AddAdminFunction.EncodeCall({thief.GetAddress().ToString()})};
    const auto relay = [&](const PrivateKey& signer) {
        Post("/wallet/v1/relay",
             {{"chainId", 31337},
              {"account", smart.ToString()},
              {"to", smart.ToString()},
              {"data", Crypto::ToHexData(addThief.Data)},
              {"signature", signer.SignMessage(Wallets::RelayedCallMessage(31337, smart, 0, addThief))}});
    };
    EXPECT_REFUSED(relay(thief), "No admin");
    relay(key);
    EXPECT_REFUSED(relay(key), "No admin");
}

} // namespace
} // namespace Trelk::Sandbox
