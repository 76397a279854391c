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

/// A wallet's challenge is not kept until it is answered: it follows from the wallet's address and the period in
/// which it was asked for, sealed by this sandbox's key, so asking costs nothing and needs no limit. It lasts two
/// periods, so the one handed out has at least one period left.
constexpr TimeSpan ChallengePeriod = 5min;
constexpr TimeSpan ChallengeLifetime = TimeSpan::FromTicks(2 * ChallengePeriod.Ticks());
constexpr std::size_t NonceLength = 32;
constexpr auto NonceKind = "walletNonce";
constexpr auto SignInKind = "walletSignIn";

/// What a wallet is asked to sign, for one kind of sign-in.
struct Challenge {
    std::string Nonce;
    DateTime IssuedAt;
    DateTime ExpiresAt;
};

struct SpentNonce {
    std::string Nonce;
    DateTime ExpiresAt;
};
BOOST_DESCRIBE_STRUCT(SpentNonce, (), (Nonce, ExpiresAt))

/// The wallet's nonces that a signature has answered, under its address, each kept only until its challenge ends.
struct SpentNonces {
    static constexpr auto Collection = "spentWalletNonces";

    std::vector<SpentNonce> Nonces;
};
BOOST_DESCRIBE_STRUCT(SpentNonces, (), (Nonces))

struct SignedPayload {
    Wallets::SignInPayload Payload;
    std::string Signature;
};
BOOST_DESCRIBE_STRUCT(SignedPayload, (), (Payload, Signature))

DateTime PeriodStart(DateTime now, int64_t periodsBefore) {
    constexpr int64_t period = ChallengePeriod.Ticks() / TimeSpan::TicksPerMillisecond;
    return DateTime::FromUnixMilliseconds((now.ToUnixMilliseconds() / period - periodsBefore) * period);
}

/// The wallet's challenge of the kind issued at the start of a period: the first of the period's nonces that no
/// signature has answered yet, so that everyone who asks in the period is handed the same one until it is used.
Challenge ChallengeOf(const Context& context, std::string_view kind, const std::string& address, DateTime issuedAt) {
    const auto* spent = context.Documents().Find<SpentNonces>(address);
    for (int used = 0;; ++used) {
        std::string nonce = context.Signer()
                                .Seal(kind, fmt::format("{} {} {}", address, issuedAt.ToUnixMilliseconds(), used))
                                .substr(0, NonceLength);
        if (spent == nullptr || FindBy(spent->Nonces, &SpentNonce::Nonce, nonce) == nullptr) {
            return {std::move(nonce), issuedAt, issuedAt + ChallengeLifetime};
        }
    }
}

/// The one handed out now, and the one of the period before, which has not ended yet.
std::array<Challenge, 2> OpenChallenges(const Context& context, std::string_view kind, const std::string& address) {
    return {ChallengeOf(context, kind, address, PeriodStart(context.Now(), 0)),
            ChallengeOf(context, kind, address, PeriodStart(context.Now(), 1))};
}

/// Spent even when the sign-in that it proves is refused, so that nobody can use the signature afterwards.
void Spend(const Context& context, const std::string& address, const Challenge& challenge) {
    context.Irrevocably([address, challenge](const Context& context) {
        auto& nonces = context.Documents().Open<SpentNonces>(address).Nonces;
        std::erase_if(nonces, [&](const SpentNonce& spent) { return spent.ExpiresAt <= context.Now(); });
        nonces.push_back({challenge.Nonce, challenge.ExpiresAt});
    });
}

bool IsSignedBy(const std::string& address, const std::string& text, const std::string& signature) {
    return Crypto::RecoverMessageSigner(text, signature) == Crypto::Address::Parse(address);
}

std::string NonceText(const Challenge& challenge) {
    return "Confirm this wallet for Halvora. Nonce: " + challenge.Nonce;
}

Json GetNonce(const Call& call) {
    const std::string address = RequireAddress(call.Argument("walletAddress"));
    return Json::Object({{"nonce", NonceText(ChallengeOf(call, NonceKind, address, PeriodStart(call.Now(), 0)))}});
}

Json LoginForCustomToken(const Call& call) {
    return WalletLogin(call, ProveWallet(call, call.Argument("walletAddress"), call.Argument("signature")));
}

Wallets::SignInPayload PayloadOf(const Context& context, const std::string& address, const Challenge& challenge) {
    return {.Domain = "halvora.example",
            .Address = address,
            .Statement = "Sign in to Halvora.",
            .Uri = "https://halvora.example",
            .Version = "1",
            .ChainId = std::to_string(Ledger(context).ChainId()),
            .Nonce = challenge.Nonce,
            .IssuedAt = challenge.IssuedAt.ToString(),
            .ExpirationTime = challenge.ExpiresAt.ToString()};
}

Json IssuePayload(const Context& context, const Json& request) {
    const std::string address = RequireAddress(request.At("address").AsString());
    Require(request.At("chainId").AsInt() == Ledger(context).ChainId(), "Unknown chain");
    const auto challenge = ChallengeOf(context, SignInKind, address, PeriodStart(context.Now(), 0));
    return Json::Object({{"payload", ToJson(PayloadOf(context, address, challenge))}});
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
    const std::string address = RequireAddress(payload.Address.value_or(""));
    const std::string message = MessageOf(payload);
    // The message must be the one that this sandbox hands out, unchanged.
    const auto challenges = OpenChallenges(context, SignInKind, address);
    const auto answered = std::ranges::find_if(challenges, [&](const Challenge& challenge) {
        return Wallets::BuildSignInMessage(PayloadOf(context, address, challenge)) == message;
    });
    Require(answered != challenges.end() && IsSignedBy(address, message, signature),
            "The signature answers no open nonce of this wallet");
    Spend(context, address, *answered);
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
    for (const auto& challenge : OpenChallenges(context, NonceKind, signer)) {
        if (IsSignedBy(signer, NonceText(challenge), signature)) {
            Spend(context, signer, challenge);
            return signer;
        }
    }
    throw Refusal("The signature answers no open nonce of this wallet");
}

Json WalletLogin(const Context& context, const std::string& address) {
    const auto uid = OwnerOfWallet(context, address);
    if (!uid) {
        throw Refusal("Unauthorized: no account uses this wallet", 401);
    }
    return Json::Object({{"customToken", IssueCustomToken(context, *uid)}, {"accountUid", *uid}});
}

} // namespace Trelk::Sandbox
