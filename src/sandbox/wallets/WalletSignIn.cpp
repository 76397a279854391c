#include "sandbox/wallets/WalletSignIn.h"

#include "platform/crypto/Hashing.h"
#include "platform/crypto/PrivateKey.h"
#include "platform/wallet/SignInMessage.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"
#include "sandbox/identity/IdentityService.h"
#include "sandbox/wallets/AccountWallets.h"

namespace Trelk::Sandbox {
namespace {

constexpr TimeSpan ChallengeLifetime = 10min;
constexpr std::size_t MostOpenChallenges = 8;
constexpr std::size_t NonceLength = 24;

/// A text that a wallet has been asked to sign.
struct Challenge {
    std::string Text;
    DateTime ExpiresAt;
};
BOOST_DESCRIBE_STRUCT(Challenge, (), (Text, ExpiresAt))

/// Kept under the wallet's address, oldest first.
struct OpenChallenges {
    static constexpr auto Collection = "walletChallenges";

    std::vector<Challenge> Challenges;
};
BOOST_DESCRIBE_STRUCT(OpenChallenges, (), (Challenges))

struct SignedPayload {
    Wallets::SignInPayload Payload;
    std::string Signature;
};
BOOST_DESCRIBE_STRUCT(SignedPayload, (), (Payload, Signature))

void Ask(const Context& context, const std::string& address, const std::string& text) {
    auto& challenges = context.Documents().Open<OpenChallenges>(address).Challenges;
    if (challenges.size() == MostOpenChallenges) {
        challenges.erase(challenges.begin());
    }
    challenges.push_back({text, context.Now() + ChallengeLifetime});
}

bool IsSignedBy(const std::string& address, const std::string& text, const std::string& signature) {
    return Crypto::RecoverMessageSigner(text, signature) == Crypto::Address::Parse(address);
}

Json GetNonce(const Call& call) {
    const std::string nonce = "Confirm this wallet for Halvora. Nonce: " + Crypto::RandomText(NonceLength);
    Ask(call, RequireAddress(call.Argument("walletAddress")), nonce);
    return Json::Object({{"nonce", nonce}});
}

Json LoginForCustomToken(const Call& call) {
    return WalletLogin(call, ProveWallet(call, call.Argument("walletAddress"), call.Argument("signature")));
}

Json IssuePayload(const Context& context, const Json& request) {
    const std::string address = RequireAddress(request.At("address").AsString());
    Require(request.At("chainId").AsInt() == Ledger(context).ChainId(), "Unknown chain");
    const Wallets::SignInPayload payload{.Domain = "halvora.example",
                                         .Address = address,
                                         .Statement = "Sign in to Halvora.",
                                         .Uri = "https://halvora.example",
                                         .Version = "1",
                                         .ChainId = request.At("chainId").AsString(),
                                         .Nonce = Crypto::RandomText(NonceLength),
                                         .IssuedAt = context.Now().ToString(),
                                         .ExpirationTime = (context.Now() + ChallengeLifetime).ToString()};
    Ask(context, address, Wallets::BuildSignInMessage(payload));
    return Json::Object({{"payload", ToJson(payload)}});
}

std::string MessageOf(const Wallets::SignInPayload& payload) {
    try {
        return Wallets::BuildSignInMessage(payload);
    } catch (const std::invalid_argument& error) {
        throw Refusal(error.what(), 400);
    }
}

Json Login(const Context& context, const Json& request) {
    const auto [payload, signature] = FromJson<SignedPayload>(request.At("payload"));
    const std::string address = ProveWallet(context, payload.Address.value_or(""), signature);
    Require(IsSignedBy(address, MessageOf(payload), signature), "The signature is not for this payload");
    const Json login = WalletLogin(context, address);
    return Json::Object({{"customToken", login["customToken"]}, {"uid", login["accountUid"]}});
}

void Install(Registry& registry) {
    registry.Query("getNonce", GetNonce, Access::Public);
    registry.Mutation("loginForCustomToken", LoginForCustomToken, Access::Public);
    registry.PublicPost("/auth/payload", IssuePayload);
    registry.PublicPost("/auth/login", Login);
}

const Feature WalletSignIn(Install);

} // namespace

std::string ProveWallet(const Context& context, const std::string& address, const std::string& signature) {
    const std::string signer = RequireAddress(address);
    const auto isAnswered = [&](const Challenge& challenge) {
        return context.Now() < challenge.ExpiresAt && IsSignedBy(signer, challenge.Text, signature);
    };
    Require(std::erase_if(context.Documents().Open<OpenChallenges>(signer).Challenges, isAnswered) > 0,
            "The signature answers no open nonce of this wallet");
    return signer;
}

Json WalletLogin(const Context& context, const std::string& address) {
    const auto uid = OwnerOfWallet(context, address);
    if (!uid) {
        throw Refusal("Unauthorized: no account uses this wallet", 401);
    }
    return Json::Object({{"customToken", IssueCustomToken(context, *uid)}, {"accountUid", *uid}});
}

} // namespace Trelk::Sandbox
