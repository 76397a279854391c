#include "sandbox/wallets/WalletSignIn.h"

#include "platform/crypto/Hashing.h"
#include "platform/crypto/PrivateKey.h"
#include "platform/wallet/SignInMessage.h"
#include "sandbox/chain/Ledger.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Quota.h"
#include "sandbox/identity/IdentityService.h"
#include "sandbox/wallets/AccountWallets.h"

namespace Trelk::Sandbox {
namespace {

constexpr TimeSpan ChallengeLifetime = 10min;
/// An open challenge with less time left is not handed out again, as its signature might come too late.
constexpr TimeSpan ShortestHandedOut = 2min;
/// New challenges in a minute for all wallets asked for without a player's bearer, so that asking for strangers'
/// addresses cannot fill the store; a signed-in player's are counted as theirs alone.
constexpr std::size_t ChallengesPerMinute = 120;
constexpr std::size_t ChallengesPerPlayer = 10;
constexpr std::size_t NonceLength = 24;

/// A text that a wallet has been asked to sign.
struct Challenge {
    std::string Text;
    DateTime ExpiresAt;
    /// The sign-in message's fields, for a challenge of that kind; null for a bare nonce.
    Json Payload;
};
BOOST_DESCRIBE_STRUCT(Challenge, (), (Text, ExpiresAt, Payload))

/// Kept under the wallet's address, oldest first. A request never replaces an open challenge, so that nobody's
/// requests can spoil the owner's sign-in; with `ShortestHandedOut`, that leaves at most two of each kind.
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

/// The latest open challenge of the kind, while it has time left, or else a new one that `make` writes.
const Challenge& Ask(const Context& context, const std::string& address, bool isPayload,
                     const std::function<Challenge()>& make) {
    auto& challenges = context.Documents().Open<OpenChallenges>(address).Challenges;
    std::erase_if(challenges, [&](const Challenge& challenge) { return challenge.ExpiresAt <= context.Now(); });
    const auto latest = std::ranges::find_if(challenges.rbegin(), challenges.rend(), [&](const Challenge& challenge) {
        return challenge.Payload.IsNull() != isPayload;
    });
    if (latest != challenges.rend() && latest->ExpiresAt - context.Now() >= ShortestHandedOut) {
        return *latest;
    }
    const bool within = context.IsSignedIn()
                            ? WithinQuota(context, "walletChallenges:" + context.Uid(), ChallengesPerPlayer, 1min)
                            : WithinQuota(context, "walletChallenges", ChallengesPerMinute, 1min);
    if (!within) {
        throw TooMany("Too many wallets are signing in: try again in a minute");
    }
    return challenges.emplace_back(make());
}

bool IsSignedBy(const std::string& address, const std::string& text, const std::string& signature) {
    return Crypto::RecoverMessageSigner(text, signature) == Crypto::Address::Parse(address);
}

Json GetNonce(const Call& call) {
    const auto& challenge = Ask(call, RequireAddress(call.Argument("walletAddress")), false, [&] {
        return Challenge{"Confirm this wallet for Halvora. Nonce: " + Crypto::RandomText(NonceLength),
                         call.Now() + ChallengeLifetime};
    });
    return Json::Object({{"nonce", challenge.Text}});
}

Json LoginForCustomToken(const Call& call) {
    return WalletLogin(call, ProveWallet(call, call.Argument("walletAddress"), call.Argument("signature")));
}

Json IssuePayload(const Context& context, const Json& request) {
    const std::string address = RequireAddress(request.At("address").AsString());
    Require(request.At("chainId").AsInt() == Ledger(context).ChainId(), "Unknown chain");
    const auto& challenge = Ask(context, address, true, [&] {
        const Wallets::SignInPayload payload{.Domain = "halvora.example",
                                             .Address = address,
                                             .Statement = "Sign in to Halvora.",
                                             .Uri = "https://halvora.example",
                                             .Version = "1",
                                             .ChainId = request.At("chainId").AsString(),
                                             .Nonce = Crypto::RandomText(NonceLength),
                                             .IssuedAt = context.Now().ToString(),
                                             .ExpirationTime = (context.Now() + ChallengeLifetime).ToString()};
        return Challenge{Wallets::BuildSignInMessage(payload), context.Now() + ChallengeLifetime, ToJson(payload)};
    });
    return Json::Object({{"payload", challenge.Payload}});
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
    const auto& challenges = context.Documents().Open<OpenChallenges>(signer).Challenges;
    const auto answered = std::ranges::find_if(challenges, [&](const Challenge& challenge) {
        return context.Now() < challenge.ExpiresAt && IsSignedBy(signer, challenge.Text, signature);
    });
    Require(answered != std::ranges::end(challenges), "The signature answers no open nonce of this wallet");
    // Spent even when the sign-in that it proves is refused, so that nobody can use the signature afterwards.
    context.Irrevocably([signer, text = answered->Text](const Context& context) {
        std::erase_if(context.Documents().Open<OpenChallenges>(signer).Challenges,
                      [&](const Challenge& challenge) { return challenge.Text == text; });
    });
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
