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

/// What a wallet is asked to sign, for one kind of sign-in: the period's nonce of that index.
struct Challenge {
    std::string Nonce;
    DateTime IssuedAt;
    DateTime ExpiresAt;
    int Index = 0;
};

/// How many of a period's nonces of one kind a signature has answered: always the first ones, in turn. Kept small,
/// as a stranger can have one kept for each key they make.
struct SpentPeriod {
    /// 0 for `NonceKind`, 1 for `SignInKind`.
    int Kind = 0;
    /// The period's number since 1970.
    int64_t Period = 0;
    int Used = 0;
};
BOOST_DESCRIBE_STRUCT(SpentPeriod, (), (Kind, Period, Used))

/// The wallet's periods whose challenges have not ended, under its address.
struct SpentNonces {
    static constexpr auto Collection = "walletNoncesSpent";

    std::vector<SpentPeriod> Periods;
};
BOOST_DESCRIBE_STRUCT(SpentNonces, (), (Periods))

/// The addresses that spent nonces, in batches under running numbers, so that those whose challenges have all ended
/// are dropped a batch at each spending, however many there are.
struct SpendingsToSweep {
    static constexpr auto Collection = "walletNonceSweeps";

    std::vector<std::string> Addresses;
    /// The number of the period from which the batch's challenges have ended.
    int64_t EndedFrom = 0;
};
BOOST_DESCRIBE_STRUCT(SpendingsToSweep, (), (Addresses, EndedFrom))

/// The oldest batch and the one being filled.
struct SweepEnds {
    static constexpr auto Collection = "walletNonceSweepBatches";

    int64_t First = 0;
    int64_t Next = 0;
};
BOOST_DESCRIBE_STRUCT(SweepEnds, (), (First, Next))

/// Addresses in a batch: one record for many spendings, and a batch swept at each spending keeps up with them.
constexpr std::size_t SweepBatch = 64;

struct SignedPayload {
    Wallets::SignInPayload Payload;
    std::string Signature;
};
BOOST_DESCRIBE_STRUCT(SignedPayload, (), (Payload, Signature))

constexpr int64_t PeriodMilliseconds = ChallengePeriod.Ticks() / TimeSpan::TicksPerMillisecond;
constexpr int64_t PeriodsOfAChallenge = ChallengeLifetime.Ticks() / ChallengePeriod.Ticks();

int64_t PeriodOf(DateTime time) {
    return time.ToUnixMilliseconds() / PeriodMilliseconds;
}

DateTime PeriodStart(DateTime now, int64_t periodsBefore) {
    return DateTime::FromUnixMilliseconds((PeriodOf(now) - periodsBefore) * PeriodMilliseconds);
}

int KindNumber(std::string_view kind) {
    return kind == NonceKind ? 0 : 1;
}

bool HasEnded(const Context& context, int64_t period) {
    return period + PeriodsOfAChallenge <= PeriodOf(context.Now());
}

bool IsOf(const SpentPeriod& period, std::string_view kind, DateTime issuedAt) {
    return period.Kind == KindNumber(kind) && period.Period == PeriodOf(issuedAt);
}

/// The wallet's challenge of the kind issued at the start of a period: the first of the period's nonces that no
/// signature has answered yet, so that everyone who asks in the period is handed the same one until it is used.
Challenge ChallengeOf(const Context& context, std::string_view kind, const std::string& address, DateTime issuedAt) {
    int used = 0;
    if (const auto* spent = context.Documents().Find<SpentNonces>(address)) {
        const auto period = std::ranges::find_if(
            spent->Periods, [&](const SpentPeriod& period) { return IsOf(period, kind, issuedAt); });
        used = period == spent->Periods.end() ? 0 : period->Used;
    }
    std::string nonce = context.Signer()
                            .Seal(kind, fmt::format("{} {} {}", address, issuedAt.ToUnixMilliseconds(), used))
                            .substr(0, NonceLength);
    return {std::move(nonce), issuedAt, issuedAt + ChallengeLifetime, used};
}

/// The one handed out now, and the one of the period before, which has not ended yet.
std::array<Challenge, 2> OpenChallenges(const Context& context, std::string_view kind, const std::string& address) {
    return {ChallengeOf(context, kind, address, PeriodStart(context.Now(), 0)),
            ChallengeOf(context, kind, address, PeriodStart(context.Now(), 1))};
}

/// Drops the oldest batch of spendings once its challenges have all ended, and the addresses that have no other.
void Sweep(const Context& context) {
    auto& documents = context.Documents();
    auto& ends = documents.Open<SweepEnds>();
    if (ends.First >= ends.Next) {
        return;
    }
    const std::string key = std::to_string(ends.First);
    if (const auto* batch = documents.Find<SpendingsToSweep>(key)) {
        if (batch->EndedFrom > PeriodOf(context.Now())) {
            return;
        }
        for (const auto& address : batch->Addresses) {
            if (auto* spent = documents.Find<SpentNonces>(address)) {
                std::erase_if(spent->Periods,
                              [&](const SpentPeriod& period) { return HasEnded(context, period.Period); });
                if (spent->Periods.empty()) {
                    documents.Erase<SpentNonces>(address);
                }
            }
        }
        documents.Erase<SpendingsToSweep>(key);
    }
    ++ends.First;
}

/// Spent even when the sign-in that it proves is refused, so that nobody can use the signature afterwards.
void Spend(const Context& context, std::string_view kind, const std::string& address, const Challenge& challenge) {
    context.Irrevocably([kind = std::string(kind), address, challenge](const Context& context) {
        auto& documents = context.Documents();
        auto& periods = documents.Open<SpentNonces>(address).Periods;
        std::erase_if(periods, [&](const SpentPeriod& period) { return HasEnded(context, period.Period); });
        auto period = std::ranges::find_if(
            periods, [&](const SpentPeriod& period) { return IsOf(period, kind, challenge.IssuedAt); });
        if (period == periods.end()) {
            period = periods.insert(periods.end(), {KindNumber(kind), PeriodOf(challenge.IssuedAt), 0});
        }
        period->Used = std::max(period->Used, challenge.Index + 1);
        // A batch holds spendings whose challenges end together.
        const int64_t endedFrom = PeriodOf(challenge.IssuedAt) + PeriodsOfAChallenge;
        auto& ends = documents.Open<SweepEnds>();
        auto* batch = &documents.Open<SpendingsToSweep>(std::to_string(ends.Next));
        if (!batch->Addresses.empty() && batch->EndedFrom != endedFrom) {
            batch = &documents.Open<SpendingsToSweep>(std::to_string(++ends.Next));
        }
        batch->Addresses.push_back(address);
        batch->EndedFrom = endedFrom;
        if (batch->Addresses.size() >= SweepBatch) {
            ++ends.Next;
        }
        Sweep(context);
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
    Spend(context, SignInKind, address, *answered);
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
            Spend(context, NonceKind, signer, challenge);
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
